/*
 * Runs the close-up as one mode of the game: entering starts the music, the analytics and the
 * additive scene, and leaving unloads the scene and clears the chosen dinosaur. The analytics
 * record outlives a visit, so entering and returning from a pause both add to it, and
 * SendAnalytics hands it over and empties it. The scene work runs in coroutines, so OnEnter and
 * OnExit return before the scene has been loaded or unloaded.
 */
#include "lockmode/DinoLockModeController.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {
namespace {

// Null when the game controller is gone or has no session record, so callers test the result
// before writing to it.
DinoSessionInfoAnalyticsData* SessionRecord() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->SessionInfoAnalytics() : nullptr;
}

}  // namespace

// OnAppPaused compares this value with the controller's current state to tell whether the close-up
// is the running mode.
DinoLockModeController::DinoLockModeController() { GameState = DinoGameStates::LockMode; }

void DinoLockModeController::Describe(engine::TypeBuilder<DinoLockModeController>& type) {
    type.Method("OnHomeButtonClicked", &DinoLockModeController::OnHomeButtonClicked);
}

void DinoLockModeController::Awake() { State().instance = engine::Ref<DinoLockModeController>(this); }

void DinoLockModeController::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer object that registered
    // itself in Awake stays registered.
    if (State().instance.Get() == this) State().instance.Reset();
}

void DinoLockModeController::OnEnter() {
    DinoState::OnEnter();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(LOCK_MODE_MUSIC_CLIP_NAME, ""), 0.3f);
    }
    LockModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->LockModePlayed = true;
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        LockModeAnalytics.ListOfWhereUserCameFrom.push_back(controller->PreviousGameState());
    }
    StartCoroutine(LoadLMScene());
    // Replaced by a new stopwatch before starting, so no time from an earlier visit is carried
    // over.
    m_refModelStopWatch = engine::Stopwatch();
    m_refModelStopWatch.Start();
}

void DinoLockModeController::OnExit() {
    DinoState::OnExit();
    // The selection is cleared on leaving, so code that needs the dinosaur's key has to read it
    // before this point.
    if (DinoGameController* controller = DinoGameController::Instance.Get()) controller->DinoModelSelected.clear();
    StartCoroutine(UnloadLMScene());
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
    m_refModelStopWatch.Stop();
    m_refModelStopWatch.Reset();
}

void DinoLockModeController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void DinoLockModeController::OpenModelEntry(const DinoData& a_refRecord) {
    DinoLockModeAnalyticsData& record = LockModeAnalytics;
    // The id and the zero counts are pushed together so that the last element of each of these
    // lists belongs to the same dinosaur. A new per-dinosaur counter has to join the list below or
    // its indexes fall out of step. ListOfTimeSpentPerModel is not among them, as it gets its
    // element in SendAnalytics.
    record.ListOfModelIDsSeen.push_back(a_refRecord.UniqueID);
    for (auto* list : {&record.ListOfRoarAudioHeardPerModel, &record.ListOfGruntAudioHeardPerModel,
                       &record.ListOfWalkTapsPerModel, &record.ListOfAboutMeTabClickedCount,
                       &record.ListOfLengthTabClickedCount, &record.ListOfHeightTabClickedCount,
                       &record.ListOfWeightTabClickedCount, &record.ListOfDietTabClickedCount,
                       &record.ListOfPronunciationTabClickedCount, &record.ListOfFunFactsTabClickedCount,
                       &record.ListOfCountOfFunFactsFoundAndClicked, &record.ListOfAudiosTabClickedCount,
                       &record.ListOfWalkTabClickedCount}) {
        list->push_back(0);
    }
}

void DinoLockModeController::OnAppPaused(bool a_bPause) {
    DinoState::OnAppPaused(a_bPause);
    DinoGameController* controller = DinoGameController::Instance.Get();
    // Only a return to the app while this mode is current goes on; the pause itself needs nothing
    // beyond the base call.
    if (a_bPause || controller == nullptr || controller->CurrentGameState() != GameState) return;
    // The return opens a fresh entry; the model stopwatch goes on from the entry.
    LockModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) session->LockModePlayed = true;
    LockModeAnalytics.ListOfWhereUserCameFrom.push_back(controller->PreviousGameState());
    if (const std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(controller->DinoModelSelected)) {
        OpenModelEntry(*record);
    }
}

void DinoLockModeController::SendAnalytics() {
    DinoState::SendAnalytics();
    LockModeAnalytics.TimeSpendInMinutes = TimeSpentInThisMode;
    // The time is added at sending, when the stopwatch reading for the dinosaur is known.
    LockModeAnalytics.ListOfTimeSpentPerModel.push_back(static_cast<float>(m_refModelStopWatch.TotalMinutes()));
    if (LockModeAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(LockModeAnalytics.EventName(), LockModeAnalytics.GetData(), true);
    }
    // The reset comes after GetData has been read, and it also runs when SendEvent is false, so
    // unsent entries are dropped too.
    LockModeAnalytics.ResetAllData();
}

void DinoLockModeController::OnHomeButtonClicked() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) controller->OnHomeClickedInLockMode();
}

engine::Routine DinoLockModeController::LoadLMScene() {
    auto operation = engine::SceneManager::LoadSceneAsync(DINO_LM_SCENE_NAME, engine::LoadSceneMode::Additive);
    // The scene can be found by name and made active only once loading has finished. On failure
    // the active scene stays as it was.
    co_await operation;
    if (operation->Failed()) co_return;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_LM_SCENE_NAME));
}

engine::Routine DinoLockModeController::UnloadLMScene() {
    co_await engine::SceneManager::UnloadSceneAsync(DINO_LM_SCENE_NAME);
}

}  // namespace Zentor::Dino
