/*
 * Boots the app, builds a small scene in code and gives tests of the catalogue their helpers for
 * tapping tiles, setting entries and reading analytics. The order matters: BootApp stores the
 * preference and loads the tables, BuildBase makes the scene from them, EnterCatalogue switches
 * the state, and only then do View, Grid and Tiles have something to find. These lookups search
 * the loaded scenes anew on each call, so they follow a grid that was rebuilt, whereas the
 * pointers kept by BuildBase stay as they were set.
 */
#pragma once

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/DinoState.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tracking/TrackingKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoCatalogueSelectionItemView.h"
#include "globe/DinoCatalogueSelectionUIView.h"
#include "globe/DinoCatalogueView.h"
#include "globe/DinoDineController.h"
#include "globe/DinoMarkerHandler.h"
#include "globe/DinoTextToHash.h"
#include "services/DinoLoginHandler.h"
#include "services/MintaloomParentalManager.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// A mode state that only records its visits.
class CatalogueStubState : public Zentor::Dino::DinoState {
public:
    // The state's identity is set on construction, so it is known before the controller gets its
    // list of states.
    explicit CatalogueStubState(Zentor::Dino::DinoGameStates a_eState) { GameState = a_eState; }
    int entered = 0;
    void OnEnter() override {
        // The base class still does its own work on entering; the count comes on top.
        DinoState::OnEnter();
        ++entered;
    }
    // Left empty so that a stub does nothing when the mode changes.
    void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
};

// A booted app with the built-in English tables and a base scene built in code: sound, the
// event system, the marker-id loader, and the game controller with the catalogue state beside
// stub home and close-up states. The globe is known, so start-up goes to the home state.
class CatalogueFixture : public testing_support::AppFixture {
protected:
    using Dine = Zentor::Dino::DinoDineController;

    void SetUp() override {
        AppFixture::SetUp();
        // Changed after the base set-up and ahead of Boot(), which tests reach later through
        // BootApp.
        settings.analyticsReadyFrame = 0;
    }

    // A run of the app: preferences as stored, the tables loaded.
    void BootApp() {
        Boot();
        // This preference is what makes the globe known. It has to be stored before BuildBase runs
        // the controller's first frame.
        engine::Prefs::SetInt(Zentor::Dino::DinoMiscConstants::WhichMarkerToUsePrefKey, 1);
        Zentor::Dino::GameConfig::GameConfigData();
    }

    void BuildBase() {
        using namespace engine;
        // Everything up to EndBuild is wired as one scene. References such as the audio sources
        // and the list of states are filled in before the first frame is stepped.
        World::BeginBuild();
        GameObject* audioRoot = GameObject::Create("AudioManager");
        music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
        voiceOver = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        audio->m_bgAudioSource = Ref<AudioSource>(music);
        audio->m_voiceOverAudioSource = Ref<AudioSource>(voiceOver);
        audio->m_refGenericButtonClickSound = Resources::Load<AudioClip>("button-click");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject::Create("DinoTextToHash")->AddComponent<Zentor::Dino::DinoTextToHash>();
        GameObject* root = GameObject::Create("DinoGameController");
        controller = root->AddComponent<Zentor::Dino::DinoGameController>();
        controller->showARWarningAlways = false;
        catalogueState = GameObject::Create("Catalogue", root->GetTransform())->AddComponent<Dine>();
        homeState = GameObject::Create("Home", root->GetTransform())
                        ->AddComponent<CatalogueStubState>(Zentor::Dino::DinoGameStates::Homescreen);
        lockState = GameObject::Create("LockMode", root->GetTransform())
                        ->AddComponent<CatalogueStubState>(Zentor::Dino::DinoGameStates::LockMode);
        // Comes after all three states exist, since the list refers to the components themselves.
        controller->m_lstStates = {Ref<Zentor::Dino::DinoState>(catalogueState), Ref<Zentor::Dino::DinoState>(homeState),
                                   Ref<Zentor::Dino::DinoState>(lockState)};
        World::EndBuild();
        // One frame lets the start-up run. What was captured during it is then cleared, so a test
        // sees only what it causes itself.
        StepFrames(1);
        ClearCaptured();
    }

    void StartApp() {
        BootApp();
        BuildBase();
    }

    // The catalogue state entered: its scene loaded in this frame, the grid built in the next.
    void EnterCatalogue() {
        controller->RequestChangeState(Zentor::Dino::DinoGameStates::Catalogue);
        StepFrames(2);
    }

    static Zentor::Dino::DinoCatalogueView* View() {
        // Returns the first view found, or null while the catalogue scene is not loaded. The
        // static_cast relies on AllOf having matched the registered type name.
        for (engine::Component* c : AllOf("DinoCatalogueView")) return static_cast<Zentor::Dino::DinoCatalogueView*>(c);
        return nullptr;
    }
    static Zentor::Dino::DinoCatalogueSelectionUIView* Grid() {
        Zentor::Dino::DinoCatalogueView* view = View();
        // Null has two causes here: no view at all, or a view whose grid reference is empty.
        return view != nullptr ? view->dinoCatalogueSelectionUIView.Get() : nullptr;
    }

    // The tiles in grid order, as the holder's children.
    static std::vector<Zentor::Dino::DinoCatalogueSelectionItemView*> Tiles() {
        std::vector<Zentor::Dino::DinoCatalogueSelectionItemView*> tiles;
        Zentor::Dino::DinoCatalogueSelectionUIView* grid = Grid();
        engine::GameObject* holder = grid != nullptr ? grid->catalogueHolder.Get() : nullptr;
        // Without a grid the list is empty, so tests can ask for tiles at any time.
        if (holder == nullptr) return tiles;
        for (engine::Transform* child : holder->GetTransform()->Children()) {
            // A destroyed tile can still hang under the holder and would otherwise be counted
            // beside its replacement.
            if (child->GetGameObject()->IsDestroyed()) continue;
            // Children that are not tiles are passed over, so an index here need not be the
            // child's index in the holder.
            if (auto* tile = child->GetComponent<Zentor::Dino::DinoCatalogueSelectionItemView>()) tiles.push_back(tile);
        }
        return tiles;
    }
    static std::vector<std::string> TileKeys() {
        std::vector<std::string> keys;
        // Each tile must have its data by now, which holds once the grid has been built.
        for (auto* tile : Tiles()) keys.push_back(tile->dinoData->ModelKey);
        return keys;
    }
    // Gives the first tile with this key, or null if the grid shows none.
    static Zentor::Dino::DinoCatalogueSelectionItemView* TileOf(const std::string& a_strKey) {
        for (auto* tile : Tiles()) {
            if (tile->dinoData->ModelKey == a_strKey) return tile;
        }
        return nullptr;
    }
    // A tap on the tile's own button.
    void Tap(const std::string& a_strKey) {
        auto* tile = TileOf(a_strKey);
        // A failed ASSERT returns from Tap only, not from the test that called it. It keeps the
        // next line from using a null tile.
        ASSERT_NE(tile, nullptr) << a_strKey;
        // Press has to report success, so a button that does not take the tap fails the test here
        // and not in some later check.
        ASSERT_TRUE(tile->itemBtn.Get()->Press()) << a_strKey;
    }

    static void SetEntry(const std::string& a_strKey, bool a_bLocked, bool a_bRevealed) {
        // The stored entry is fetched, two flags are changed and the whole is written back, so its
        // other fields keep their values. The key has to be one the handler knows.
        auto entry = Zentor::Dino::DinoDataHandler::GetDinoCatalogueData(a_strKey);
        entry->IsLocked = a_bLocked;
        entry->IsRevealed = a_bRevealed;
        Zentor::Dino::DinoDataHandler::UpdateDinoCatalogueData(a_strKey, entry);
    }
    static void UnlockAll() {
        // The keys come from the loaded data tables, so BootApp has to run first.
        for (const std::string& key : Zentor::Dino::DinoDataHandler::DictKeyToDinoDataMap().Keys()) SetEntry(key, false, true);
    }

    static void LogIn() { Zentor::Dino::DinoLoginHandler::SetUserForTests("grown-up@example.com", false); }

    // Finds components by registered type name across all loaded scenes. The match is exact, so a
    // derived type registered under another name is not found. The pointers are not owned and hold
    // only while the components live.
    static std::vector<engine::Component*> AllOf(const std::string& a_strType) {
        std::vector<engine::Component*> found;
        for (engine::Scene* scene : engine::World::LoadedScenes()) {
            for (engine::GameObject* object : scene->AllObjects()) {
                for (const auto& component : object->Components()) {
                    // Destroyed components may still be listed by their object, so they are left
                    // out here.
                    if (!component->IsDestroyed() &&
                        engine::TypeRegistry::Instance().NameOf(*component) == a_strType) {
                        found.push_back(component.get());
                    }
                }
            }
        }
        return found;
    }

    static const engine::AnalyticsEvent* LastEvent(const std::string& a_strName) {
        const auto& tracked = engine::AnalyticsClient::Tracked();
        // Walks from the newest event back, so the first match is the latest. The pointer leads
        // into the tracked list itself; read it before more events are tracked.
        for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
            if (it->name == a_strName) return &*it;
        }
        return nullptr;
    }
    static int CountEvents(const std::string& a_strName) {
        int count = 0;
        // Counts over the whole tracked list. To judge a single action, compare the count before
        // it with the count after.
        for (const auto& event : engine::AnalyticsClient::Tracked()) count += event.name == a_strName ? 1 : 0;
        return count;
    }
    // Never fails by itself: an absent property and one of another type give two different marker
    // texts, so a comparison in the test shows which of them it was.
    static std::string TextProperty(const engine::AnalyticsEvent& a_refEvent, const std::string& a_strKey) {
        auto it = a_refEvent.properties.find(a_strKey);
        if (it == a_refEvent.properties.end()) return "<missing>";
        const std::string* text = std::get_if<std::string>(&it->second);
        return text != nullptr ? *text : "<not text>";
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        // Compares whole lines, so a line that merely contains the text does not count.
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }

    // These stay null until BuildBase has run. The scene owns the objects, and the fixture only
    // points at them.
    Zentor::Dino::DinoGameController* controller = nullptr;
    Dine* catalogueState = nullptr;
    CatalogueStubState* homeState = nullptr;
    CatalogueStubState* lockState = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* voiceOver = nullptr;
};
