/*
 * Switches between the story scene and the find scene, both loaded additively, and keeps the
 * mode's settings and analytics in step. OnEnter starts the story scene and SwitchToAR puts the
 * find scene over it. The find step reports back through OnMarkerFoundInAR or
 * OnBackClickedInARScene; both unload its scene and make the story scene active again before the
 * story hears of the result. OnExit removes whichever of the two scenes is present.
 */
#include "stories/DinoStoriesController.h"

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoGameController.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryView.h"

namespace Zentor::Dino {
namespace {

// Null without a game controller, so callers test the pointer before they mark anything.
DinoSessionInfoAnalyticsData* SessionRecord() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->SessionInfoAnalytics() : nullptr;
}

}  // namespace

// OnAppPaused compares this value with the controller's current state to tell whether the mode is
// the one running.
DinoStoriesController::DinoStoriesController() { GameState = DinoGameStates::DinoStories; }

void DinoStoriesController::Describe(engine::TypeBuilder<DinoStoriesController>& type) {
    type.Method("SwitchToAR", &DinoStoriesController::SwitchToAR)
        .Method("OnBackClickedInARScene", &DinoStoriesController::OnBackClickedInARScene);
}

void DinoStoriesController::Awake() { Instance = engine::Ref<DinoStoriesController>(this); }

void DinoStoriesController::OnEnter() {
    DinoState::OnEnter();
    StoryModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->StoriesPlayed = true;
    // The load runs on in the background, so OnEnter returns before the story scene is there.
    StartCoroutine(LoadScene(DINO_STORIES_SCENE_NAME));
    engine::Application::SetTargetFrameRate(STORY_FRAME_RATE);
}

void DinoStoriesController::OnExit() {
    DinoState::OnExit();
    UnloadScene(DINO_STORIES_SCENE_NAME);
    // The find scene may be open or still loading when the mode is left; UnloadScene ignores it if
    // it is neither.
    UnloadScene(DINO_STORIES_AR_SCENE_NAME);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
    // A story left while paused must not leave the app without game time.
    if (DinoStoryManager* manager = DinoStoryManager::Instance.Get(); manager != nullptr && manager->isStoryPaused) {
        manager->isStoryPaused = false;
        // Game time belongs to the whole app, so it has to run at normal speed again for the modes
        // that follow.
        engine::Time::SetTimeScale(1);
    }
    // Brings the rate down from the story's 120 to the app's usual 30.
    engine::Application::SetTargetFrameRate(APP_FRAME_RATE);
}

void DinoStoriesController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void DinoStoriesController::OnAppPaused(bool a_bPause) {
    DinoState::OnAppPaused(a_bPause);
    if (a_bPause) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    // Only the mode on screen may mark itself as played after a resume.
    if (controller == nullptr || controller->CurrentGameState() != GameState) return;
    // SendAnalytics resets the records, so a visit that continues after the pause has to be marked
    // again, as OnEnter did.
    StoryModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) session->StoriesPlayed = true;
}

void DinoStoriesController::SendAnalytics() {
    DinoState::SendAnalytics();
    // Copied before GetData is called, so the event carries the time spent.
    StoryModeAnalytics.TimeSpendInMinutes = TimeSpentInThisMode;
    if (StoryModeAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(StoryModeAnalytics.EventName(), StoryModeAnalytics.GetData(), true);
    }
    // Reset whether or not the event was sent, so unsent data does not carry over into the next
    // period.
    StoryModeAnalytics.ResetAllData();
    if (StoryModeDeepDiveAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(StoryModeDeepDiveAnalytics.EventName(),
                                                    StoryModeDeepDiveAnalytics.GetData(), true);
    }
    StoryModeDeepDiveAnalytics.ResetAllData();
}

// Hands on the routine of LoadScene without starting it itself; SwitchToAR is what runs it as a
// coroutine.
engine::Routine DinoStoriesController::LoadARScene() { return LoadScene(DINO_STORIES_AR_SCENE_NAME); }

void DinoStoriesController::SwitchToAR() { StartCoroutine(LoadARScene()); }

void DinoStoriesController::OnMarkerFoundInAR(const std::string& /*a_strMarkerName*/) {
    UnloadScene(DINO_STORIES_AR_SCENE_NAME);
    // LoadScene made the find scene active, so the story scene must take that role back before the
    // story goes on.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_STORIES_SCENE_NAME));
    DinoToFindInAR.clear();
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
    DinoStoryController* story = DinoStoryController::Instance.Get();
    if (DinoStoryView* view = story != nullptr ? story->dinoStoryView.Get() : nullptr) {
        // The action to resume with was stored here before the search; the marker's name plays no
        // part in the choice.
        view->OnARSuccess(ActionIDToPlayAfterAR);
    }
}

// Unlike a find, this keeps DinoToFindInAR and ends the story as not completed instead of resuming
// it.
void DinoStoriesController::OnBackClickedInARScene() {
    UnloadScene(DINO_STORIES_AR_SCENE_NAME);
    // The story scene is where the selection comes back.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(DINO_STORIES_SCENE_NAME));
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopBGAudio();
    if (DinoStoryController* story = DinoStoryController::Instance.Get()) story->OnQuitClickedInARScene();
}

// Takes the name by value because the coroutine goes on after the caller has returned; a reference
// could dangle by the time the load is done.
engine::Routine DinoStoriesController::LoadScene(std::string a_strSceneName) {
    auto operation = engine::SceneManager::LoadSceneAsync(a_strSceneName, engine::LoadSceneMode::Additive);
    co_await operation;
    // After a failed load the active scene stays as it was.
    if (operation->Failed()) co_return;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(a_strSceneName));
}

void DinoStoriesController::UnloadScene(const std::string& a_strSceneName) {
    // A scene that is still loading counts too, so leaving the mode early does not let it slip
    // through.
    if (!engine::SceneManager::IsLoaded(a_strSceneName) && !engine::SceneManager::IsLoading(a_strSceneName)) return;
    engine::SceneManager::UnloadSceneAsync(a_strSceneName);
}

}  // namespace Zentor::Dino
