/*
 * Gives the Explore tests a booted app, a small base scene and short ways to drive tracking. The
 * order is fixed: SetUp, BootApp, BuildBase, EnterExplore, then Found and Lost. Captured output is
 * cleared after booting and again after building, so the counts a test makes start from its own
 * actions.
 */
#pragma once

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/DinoState.h"
#include "core/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/tracking/TrackingKit.h"
#include "engine/ui/EventSystem.h"
#include "globe/DinoExploreController.h"
#include "globe/DinoExploreManager.h"
#include "globe/DinoTextToHash.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The home screen's place in the state list, without its screens.
class StubHomeState : public Zentor::Dino::DinoState {
public:
    // Counts entries so that a test can tell a single change to the home screen from a repeated
    // one.
    int entered = 0;
    StubHomeState() { GameState = Zentor::Dino::DinoGameStates::Homescreen; }
    void OnEnter() override {
        DinoState::OnEnter();
        ++entered;
    }
    // Left empty so that changes between other states have no effect on the stub.
    void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
};

// A booted app with the English tables, and a base scene built in code: sound, the event
// system, the marker-id loader, the game controller with the Explore state and a home state.
class ExploreFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Has to be set before the app boots, which is why it belongs in SetUp and not in
        // BuildBase.
        settings.analyticsReadyFrame = 0;
    }

    void BootApp() {
        Boot();
        // Called for its effect alone, and before the clearing, so that anything it logs does not
        // count in a test.
        Zentor::Dino::GameConfig::GameConfigData();
        ClearCaptured();
    }

    void BuildBase(bool a_bShowARWarning = false) {
        using namespace engine;
        World::BeginBuild();
        GameObject* audioRoot = GameObject::Create("AudioManager");
        auto* music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* voice = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        // The sources, the warning flag and the state list are all set before EndBuild, so no
        // component starts on a half-filled scene.
        audio->m_bgAudioSource = Ref<AudioSource>(music);
        audio->m_voiceOverAudioSource = Ref<AudioSource>(voice);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject::Create("DinoTextToHash")->AddComponent<Zentor::Dino::DinoTextToHash>();
        GameObject* root = GameObject::Create("DinoGameController");
        controller = root->AddComponent<Zentor::Dino::DinoGameController>();
        controller->showARWarningAlways = a_bShowARWarning;
        exploreState = GameObject::Create("Explore", root->GetTransform())->AddComponent<Zentor::Dino::DinoExploreController>();
        homeState = GameObject::Create("Home", root->GetTransform())->AddComponent<StubHomeState>();
        controller->m_lstStates = {Ref<Zentor::Dino::DinoState>(exploreState), Ref<Zentor::Dino::DinoState>(homeState)};
        World::EndBuild();
        // Lets the new objects run a first frame; what they write is then dropped with the rest of
        // the captured output.
        StepFrames(1);
        ClearCaptured();
    }

    // Explore requested, its scene loaded and started, the explore targets made.
    void EnterExplore() {
        // Needs BuildBase first, as the controller pointer is null until then.
        controller->RequestChangeState(Zentor::Dino::DinoGameStates::Explore);
        StepFrames(3);
    }

    static Zentor::Dino::DinoExploreManager* Manager() { return Zentor::Dino::DinoExploreManager::Instance.Get(); }

    // Reported in the next frame.
    void Found(const std::string& a_strTarget, std::optional<engine::Vector2> a_vScreenPoint = std::nullopt) {
        // Inject only hands the event over, and the frame below delivers it. The expectation
        // catches a target name the device refuses, which would otherwise look like a manager that
        // did not react.
        EXPECT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Found, a_strTarget, "", a_vScreenPoint))
            << a_strTarget;
        StepFrames(1);
    }
    void Lost(const std::string& a_strTarget) {
        EXPECT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Lost, a_strTarget, "")) << a_strTarget;
        StepFrames(1);
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        // Compares whole lines, so a sound played at another volume is not counted.
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }

    // Null until BuildBase has run. The objects belong to the world, and the fixture does not
    // delete them.
    Zentor::Dino::DinoGameController* controller = nullptr;
    Zentor::Dino::DinoExploreController* exploreState = nullptr;
    StubHomeState* homeState = nullptr;
};
