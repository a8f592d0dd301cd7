#pragma once

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/DinoState.h"
#include "core/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/planes/PlaneSession.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "roomar/ARDinoSelectionSideView.h"
#include "roomar/ARKitController.h"
#include "roomar/ARManager.h"
#include "roomar/ARPopupView.h"
#include "roomar/ARTabView.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoModelView.h"
#include "roomar/TabModeUIView.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// The home screen's place in the state list, without its screens.
class RoomARHomeState : public Zentor::Dino::DinoState {
public:
    RoomARHomeState() { GameState = Zentor::Dino::DinoGameStates::Homescreen; }
    void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
};

// A booted app with the English tables and a base scene built in code (sound, the event
// system, the game controller with the room-AR state and a home state), from which the real
// "ARKitMain" is entered. The device stands at the origin looking ahead; the room holds the
// default floor, 1.2 m below, found 1 s after detection starts.
class RoomARFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
    }

    void BootApp() {
        Boot();
        Zentor::Dino::GameConfig::GameConfigData();
        ClearCaptured();
    }

    void BuildBase() {
        using namespace engine;
        World::BeginBuild();
        GameObject* audioRoot = GameObject::Create("AudioManager");
        auto* music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* voice = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
        GameObject* effects = GameObject::Create("Effects", audioRoot->GetTransform());
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        audio->m_bgAudioSource = Ref<AudioSource>(music);
        audio->m_voiceOverAudioSource = Ref<AudioSource>(voice);
        audio->m_sfxAudioSourceObject = Ref<GameObject>(effects);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = GameObject::Create("DinoGameController");
        controller = root->AddComponent<Zentor::Dino::DinoGameController>();
        roomState = GameObject::Create("ARKitMode", root->GetTransform())->AddComponent<Zentor::Dino::ARKitController>();
        baseScreen = GameObject::Create("BaseScreen");
        roomState->affectedObjsInARMode = {Ref<GameObject>(baseScreen)};
        homeState = GameObject::Create("Home", root->GetTransform())->AddComponent<RoomARHomeState>();
        controller->m_lstStates = {Ref<Zentor::Dino::DinoState>(roomState), Ref<Zentor::Dino::DinoState>(homeState)};
        World::EndBuild();
        StepFrames(1);
        ClearCaptured();
    }

    // Booted, the base built, the room AR entered: its scene loaded and started.
    void Enter() {
        BootApp();
        BuildBase();
        controller->RequestChangeState(Zentor::Dino::DinoGameStates::ARKitMode);
        StepFrames(3);
    }

    // The start popup's button, then the 2 s until detection starts.
    void StartScanning() {
        PressYes();
        StepSeconds(2.1);
    }

    // Scanning until the floor is found and the first dinosaur stands on it.
    void PlaceOnFloor() {
        StartScanning();
        ASSERT_TRUE(StepUntil([] { return Manager()->spwanedObject.IsAlive(); }, 120));
    }

    // Placed, and the picker's first opening committed: the name said, the tab strip open.
    void PlaceAndChoose() {
        PlaceOnFloor();
        StepSeconds(10);
        ASSERT_TRUE(Strip()->selectingMode);
    }

public:
    static ARKitMode::ARManager* Manager() { return ARKitMode::ARManager::Instance(); }
    static ARKitMode::ARUIManager* UI() { return ARKitMode::ARUIManager::Instance(); }
    static ARKitMode::ARDinoSelectionSideView* Picker() { return UI()->arDinoSelectionSideView.Get(); }
    static ARKitMode::TabModeUIView* Strip() { return UI()->tabModeUIView.Get(); }
    static engine::GameObject* Holder() { return Manager()->spwanedObject.Get(); }
    static ARKitMode::DinoModelView* ModelView() { return Manager()->currDinoModelView.Get(); }
    static engine::Camera* Camera() { return Manager()->arCamera.Get(); }

protected:
    // The visible popup's yes button.
    void PressYes() {
        ARKitMode::ARPopupView* popup = UI()->activePopupView.Get();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->yesBtn.Get(), nullptr);
        ASSERT_TRUE(popup->yesBtn.Get()->Press());
        StepFrames(1);
    }

    // A mode button of the open tab strip.
    void ChooseMode(const std::string& a_strButton) {
        engine::Transform* buttons = Strip()->modeButtonsParent.Get()->GetTransform();
        engine::Transform* button = buttons->Find(a_strButton);
        ASSERT_NE(button, nullptr) << a_strButton;
        ASSERT_TRUE(button->GetGameObject()->GetComponent<engine::Button>()->Press());
        StepFrames(1);
    }

    // Press at a screen point for `a_iFrames` frames, then release.
    void TapAt(engine::Vector2 a_vPoint, int a_iFrames = 1) {
        engine::Input::Press(0, a_vPoint);
        StepFrames(a_iFrames);
        engine::Input::Release(0);
        StepFrames(1);
    }

    // Where a world point shows on the screen.
    static engine::Vector2 ScreenOf(const engine::Vector3& a_vWorld) {
        engine::Vector3 p = Camera()->WorldToScreenPoint(a_vWorld);
        return {p.x, p.y};
    }

    // The device turned (keeping its place) so the screen centre looks at the point.
    static void LookAt(const engine::Vector3& a_vWorld) {
        const engine::Vector3 from = engine::PlaneSession::DevicePosition();
        engine::HeadlessPlaneSession::Device().SetDevicePose(from, engine::Quaternion::LookRotation(a_vWorld - from));
    }

    size_t Count(const std::string& a_strLine) const {
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }
    // Where a line first appears in the transcript (its size when it does not).
    size_t IndexOf(const std::string& a_strLine) const {
        return static_cast<size_t>(std::find(transcript.begin(), transcript.end(), a_strLine) - transcript.begin());
    }

    Zentor::Dino::DinoGameController* controller = nullptr;
    Zentor::Dino::ARKitController* roomState = nullptr;
    RoomARHomeState* homeState = nullptr;
    // A base-scene object the mode hides while it is open.
    engine::GameObject* baseScreen = nullptr;
};
