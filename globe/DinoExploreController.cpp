/*
 * Runs the explore mode around a single scene, loaded on entry and unloaded on exit, with its own
 * music and analytics record. The mode never changes the game state itself: a clicked model and
 * the back button both end in a request to the game controller. The controller may be absent, so
 * each use of it is guarded. SendAnalytics sends and empties the record, and entering the mode or
 * resuming the app in it marks the record for sending again.
 */
#include "globe/DinoExploreController.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {

// OnAppPaused compares this value with the controller's current state to tell whether the mode is
// the one on screen.
DinoExploreController::DinoExploreController() { GameState = DinoGameStates::Explore; }

void DinoExploreController::Describe(engine::TypeBuilder<DinoExploreController>& type) {
    type.Method("OnBackClickedInExploreScene", &DinoExploreController::OnBackClickedInExploreScene);
}

void DinoExploreController::Awake() { Instance = engine::Ref<DinoExploreController>(this); }

void DinoExploreController::OnDestroy() {
    // Cleared only while it still points here; if another controller has registered itself in
    // Awake meanwhile, its reference survives this one's end.
    if (Instance.Get() == this) Instance.Reset();
}

void DinoExploreController::OnEnter() {
    DinoState::OnEnter();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(EXPLORE_MUSIC_CLIP_NAME, ""), 0.3f);
    }
    ExploreModeAnalytics.SetSendEvent(true);
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) session->ExplorePlayed = true;
    }
    StartCoroutine(LoadExploreScene());
}

void DinoExploreController::OnExit() {
    DinoState::OnExit();
    // The unload runs on as a coroutine, so the voice-over below is stopped without waiting for
    // the scene to go.
    StartCoroutine(UnloadExploreScene());
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
}

void DinoExploreController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void DinoExploreController::OnAppPaused(bool a_bPause) {
    DinoState::OnAppPaused(a_bPause);
    if (a_bPause) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    // Passes only on a resume with explore as the current mode, so time spent elsewhere does not
    // count as an explore visit.
    if (controller == nullptr || controller->CurrentGameState() != GameState) return;
    ExploreModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) session->ExplorePlayed = true;
}

void DinoExploreController::SendAnalytics() {
    DinoState::SendAnalytics();
    ExploreModeAnalytics.TimeSpendInMinutes = TimeSpentInThisMode;
    if (ExploreModeAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(ExploreModeAnalytics.EventName(), ExploreModeAnalytics.GetData(), true);
    }
    // Done whether or not the event was sent, so each record starts empty.
    ExploreModeAnalytics.ResetAllData();
}

void DinoExploreController::OnModelClicked(const std::string& a_strMakerName, const std::string& a_strModelKey,
                                           DinoGameStates a_eGameStateToGoToAfterLockMode) {
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller == nullptr) return;
    // A missing session record skips only the click count; the lock mode is still loaded. The
    // state to go to afterwards is the caller's choice and is passed on unchanged.
    if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) {
        session->UpdateLifeTimeExploreModelsClicked();
    }
    controller->LoadLockModeForDinoModel(a_strMakerName, a_strModelKey, a_eGameStateToGoToAfterLockMode);
}

void DinoExploreController::OnBackClickedInExploreScene() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

engine::Routine DinoExploreController::LoadExploreScene() {
    auto operation = engine::SceneManager::LoadSceneAsync(DINO_EXPLORE_SCENE_NAME, engine::LoadSceneMode::Additive);
    co_await operation;
    // After a failed load there is no scene to make active, so the previous one stays active.
    if (operation->Failed()) co_return;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_EXPLORE_SCENE_NAME));
}

engine::Routine DinoExploreController::UnloadExploreScene() {
    co_await engine::SceneManager::UnloadSceneAsync(DINO_EXPLORE_SCENE_NAME);
}

}  // namespace Zentor::Dino
