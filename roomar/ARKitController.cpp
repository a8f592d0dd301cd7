/*
 * Runs the room AR as one state of the game. Entering starts the music, marks the mode as played,
 * loads the AR scene on top of the base scene and hides the listed objects; leaving shows them
 * again, unloads the scene and stops the voice-over. OnBackClickedInARKitMode only requests the
 * home screen and leaves the clean-up to OnExit. MarkPlayed arms the analytics record, and
 * SendAnalytics fills, sends and empties it.
 */
#include "roomar/ARKitController.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {
namespace {

struct Statics {
    engine::Ref<ARKitController> instance;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

}  // namespace

void ARKitController::Describe(engine::TypeBuilder<ARKitController>& type) {
    type.Field("affectedObjsInARMode", &ARKitController::affectedObjsInARMode)
        .Method("OnBackClickedInARKitMode", &ARKitController::OnBackClickedInARKitMode);
}

ARKitController* ARKitController::Instance() { return State().instance.Get(); }

ARKitController::ARKitController() { GameState = DinoGameStates::ARKitMode; }

void ARKitController::Awake() { State().instance = engine::Ref<ARKitController>(this); }

void ARKitController::OnDestroy() {
    // A newer state may have taken the place before this one is destroyed, and its reference must
    // stay.
    if (State().instance.Get() == this) State().instance.Reset();
}

void ARKitController::OnEnter() {
    DinoState::OnEnter();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(ARKIT_MUSIC_CLIP_NAME, ""), 0.3f);
    }
    MarkPlayed();
    StartCoroutine(LoadARKitModeScene());
    SetupAffectedObjs(false);
}

void ARKitController::OnExit() {
    DinoState::OnExit();
    SetupAffectedObjs(true);
    StartCoroutine(UnloadARKitModeScene());
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
}

void ARKitController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void ARKitController::OnAppPaused(bool a_bPause) {
    DinoState::OnAppPaused(a_bPause);
    // Only a resume goes on: the record is armed again if the mode is still the current state,
    // since SendAnalytics may have emptied it.
    if (a_bPause) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller != nullptr && controller->CurrentGameState() == GameState) MarkPlayed();
}

void ARKitController::MarkPlayed() {
    ARKitModeAnalytics.SetSendEvent(true);
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (DinoSessionInfoAnalyticsData* session = controller != nullptr ? controller->SessionInfoAnalytics() : nullptr) {
        session->ARKitModePlayed = true;
    }
}

void ARKitController::SendAnalytics() {
    DinoState::SendAnalytics();
    ARKitModeAnalytics.TimeSpendInMinutes = TimeSpentInThisMode;
    if (ARKitModeAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(ARKitModeAnalytics.EventName(), ARKitModeAnalytics.GetData(), true);
    }
    // Emptied whether or not the event was sent, so an unsent stretch of play isn't carried into
    // the next event.
    ARKitModeAnalytics.ResetAllData();
}

void ARKitController::OnBackClickedInARKitMode() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

engine::Routine ARKitController::LoadARKitModeScene() {
    // Additive loading keeps the base scene, and with it this state and its routines. The AR scene
    // is made active only after a successful load; on failure the active scene stays as it was.
    auto operation = engine::SceneManager::LoadSceneAsync(DINO_ARKIT_SCENE_NAME, engine::LoadSceneMode::Additive);
    co_await operation;
    if (operation->Failed()) co_return;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_ARKIT_SCENE_NAME));
}

engine::Routine ARKitController::UnloadARKitModeScene() {
    co_await engine::SceneManager::UnloadSceneAsync(DINO_ARKIT_SCENE_NAME);
}

void ARKitController::SetupAffectedObjs(bool doEnable) {
    for (const auto& affected : affectedObjsInARMode) {
        if (engine::GameObject* object = affected.Get()) object->SetActive(doEnable);
    }
}

}  // namespace Zentor::Dino
