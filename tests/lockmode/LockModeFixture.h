#pragma once

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/DinoState.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/DinoLockModeModelManager.h"
#include "lockmode/DinoLockModeUIManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MemoryFiles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A mode the close-up returns to, without its scene.
class ReturnState : public Zentor::Dino::DinoState {
public:
    int entered = 0;
    explicit ReturnState(Zentor::Dino::DinoGameStates a_eState = Zentor::Dino::DinoGameStates::Explore) {
        GameState = a_eState;
    }
    void OnEnter() override {
        DinoState::OnEnter();
        ++entered;
    }
    void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
};

// A booted app with the English tables and a base scene built in code: sound, the event
// system, the game controller with the close-up's state and two modes to come from. The real
// scene "DinoLockMode" and its templates load from the content. "Testosaurus" is a land
// dinosaur of known shape (a 1 x 1 x 2 box, no diet locator, no centre, no sounds of its own),
// "Shapeless" a record without a model.
class LockModeFixture : public testing_support::AppFixture {
protected:
    static inline const std::string TEST_KEY = "Testosaurus";
    static inline const std::string SHAPELESS_KEY = "Shapeless";

    void SetUp() override {
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
        NextRun();
    }

    // A launch of the same install: the data folder stays, every static starts afresh.
    void NextRun() {
        if (resources != nullptr) engine::Resources::RemoveProvider(resources);
        Boot();
        Zentor::Dino::GameConfig::GameConfigData();
        resources = std::make_shared<testing_support::MemoryFiles>("test resources");
        engine::Resources::AddProvider(resources);
        AddTestDinosaurs();
        BuildBase();
        ClearCaptured();
    }

    void TearDown() override {
        engine::Resources::RemoveProvider(resources);
        AppFixture::TearDown();
    }

    void AddTestDinosaurs() {
        auto record = std::make_shared<Zentor::Dino::DinoData>(TEST_KEY);
        record->UniqueID = 99;
        record->Title = TEST_KEY;
        record->Category = Zentor::Dino::DinoCategory::Land;
        record->Height = 2.5f;
        record->LMWalkSpeed = 2;
        record->RoarSFXName = "Roar_3";
        record->GruntSFXName = "Grunt_3";
        Zentor::Dino::DinoDataHandler::DictKeyToDinoDataMap().Set(TEST_KEY, record);
        Zentor::Dino::DinoDataHandler::DictKeyToDinoDataMap().Set(
            SHAPELESS_KEY, std::make_shared<Zentor::Dino::DinoData>(SHAPELESS_KEY));
        resources->files["Models/" + TEST_KEY + ".model.json"] = R"({
          "root": { "name": "Testosaurus",
                    "colliders": [ { "type": "box", "center": [0, 0.5, 0], "size": [1, 1, 2] } ],
                    "children": [
                      { "name": "default-camera-locator", "position": [0, 0.6, -5] },
                      { "name": "height-locator", "position": [4, 1, 0], "rotation": [0, 270, 0] },
                      { "name": "length-locator", "position": [-4, 1, 0], "rotation": [0, 90, 0] },
                      { "name": "weight-locator", "position": [0.9, 0.6, -5] },
                      { "name": "head-locator", "position": [0, 0.8, 0.9] },
                      { "name": "tail-locator", "position": [0, 0.5, -0.9] } ] },
          "clips": [ { "name": "idle", "length": 2, "wrapMode": "loop" },
                     { "name": "walk", "length": 1, "wrapMode": "loop" },
                     { "name": "roar", "length": 2.5 },
                     { "name": "action idle", "length": 0.5 } ],
          "defaultClip": "idle" })";
    }

    void BuildBase() {
        using namespace engine;
        World::BeginBuild();
        GameObject* audioRoot = GameObject::Create("AudioManager");
        auto* music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* voice = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
        GameObject* effects = GameObject::Create("SFX", audioRoot->GetTransform());
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        audio->m_bgAudioSource = Ref<AudioSource>(music);
        audio->m_voiceOverAudioSource = Ref<AudioSource>(voice);
        audio->m_sfxAudioSourceObject = Ref<GameObject>(effects);
        audio->m_refGenericButtonClickSound = Zentor::Dino::LanguageManager::GetResourceAudioClip("button-click", "");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = GameObject::Create("DinoGameController");
        controller = root->AddComponent<Zentor::Dino::DinoGameController>();
        lockState = GameObject::Create("LockMode", root->GetTransform())->AddComponent<Zentor::Dino::DinoLockModeController>();
        exploreState = GameObject::Create("Explore", root->GetTransform())->AddComponent<ReturnState>();
        catalogueState = GameObject::Create("Catalogue", root->GetTransform())
                             ->AddComponent<ReturnState>(Zentor::Dino::DinoGameStates::Catalogue);
        controller->m_lstStates = {Ref<Zentor::Dino::DinoState>(exploreState), Ref<Zentor::Dino::DinoState>(lockState),
                                   Ref<Zentor::Dino::DinoState>(catalogueState)};
        World::EndBuild();
        StepFrames(1);
    }

    // From that mode into the close-up of that dinosaur: its scene loaded and started.
    void Enter(const std::string& a_strKey,
               Zentor::Dino::DinoGameStates a_eFrom = Zentor::Dino::DinoGameStates::Explore) {
        controller->RequestChangeState(a_eFrom);
        StepFrames(1);
        controller->LoadLockModeForDinoModel("dinonorth_3", a_strKey, a_eFrom);
        StepFrames(2);
    }
    // Entered, and the camera at the dinosaur: mode 1 is open.
    void EnterAndSettle(const std::string& a_strKey) {
        Enter(a_strKey);
        StepSeconds(1.2);
    }

    static Zentor::Dino::DinoLockModeManager* Driver() { return Zentor::Dino::DinoLockModeManager::Instance(); }
    static Zentor::Dino::DinoLockModeEnvironmentHandler* Environment() {
        return Driver() != nullptr ? Driver()->m_refEnvironmentHandler.Get() : nullptr;
    }
    static Zentor::Dino::DinoLockModeModelManager* Model() {
        return Environment() != nullptr ? Environment()->m_refDinoModelManager.Get() : nullptr;
    }
    static Zentor::Dino::DinoLockModeUIManager* UI() { return Driver() != nullptr ? Driver()->m_refUIManager.Get() : nullptr; }
    static engine::Camera* LockCamera() { return Environment() != nullptr ? Environment()->RefCamera() : nullptr; }
    static engine::Transform* CameraTransform() { return LockCamera()->GetTransform(); }

    // The first object of that name in a loaded scene, active unless asked otherwise.
    static engine::GameObject* Find(const std::string& a_strName, bool a_bIncludeInactive = false) {
        for (engine::Scene* scene : engine::World::LoadedScenes()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                for (const engine::GameObject* o : root->PreOrder(a_bIncludeInactive)) {
                    if (o->Name() == a_strName) return const_cast<engine::GameObject*>(o);
                }
            }
        }
        return nullptr;
    }

    // Press and release at a screen point, a frame each.
    void TapAt(engine::Vector2 a_vPoint) {
        engine::Input::Press(1, a_vPoint);
        StepFrames(1);
        engine::Input::Release(1);
        StepFrames(1);
    }
    // A button of the close-up's screen, pressed at its centre.
    void TapButton(const std::string& a_strName) {
        engine::GameObject* button = Find(a_strName);
        ASSERT_NE(button, nullptr) << a_strName;
        TapAt(button->GetRectTransform()->ScreenRect().Center());
    }
    // A press, then `a_iMoves` frames with a move each along the line, then the release.
    void DragAlong(engine::Vector2 a_vFrom, engine::Vector2 a_vTo, int a_iMoves) {
        engine::Input::Press(1, a_vFrom);
        StepFrames(1);
        for (int i = 1; i <= a_iMoves; ++i) {
            engine::Input::Move(1, a_vFrom + (a_vTo - a_vFrom) * (static_cast<float>(i) / static_cast<float>(a_iMoves)));
            StepFrames(1);
        }
        engine::Input::Release(1);
        StepFrames(1);
    }
    engine::Vector2 OnScreen(const engine::Vector3& a_vWorld) const { return LockCamera()->WorldToScreenPoint(a_vWorld).XY(); }

    static bool Near(const engine::Vector3& a, const engine::Vector3& b, float a_fTolerance = 1e-3f) {
        return std::fabs(a.x - b.x) < a_fTolerance && std::fabs(a.y - b.y) < a_fTolerance && std::fabs(a.z - b.z) < a_fTolerance;
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }

    // Resources the built-in content does not have: test models, clips and templates.
    std::shared_ptr<testing_support::MemoryFiles> resources;
    Zentor::Dino::DinoGameController* controller = nullptr;
    Zentor::Dino::DinoLockModeController* lockState = nullptr;
    ReturnState* exploreState = nullptr;
    ReturnState* catalogueState = nullptr;
};
