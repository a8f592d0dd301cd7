/*
 * Runs the photo mode as a game state whose scene lies over the base scene. Entering starts a
 * coroutine that loads the scene and makes it the active one; leaving starts another that unloads
 * it and makes the home screen active again. The back request from the scene unloads nothing
 * itself: it asks the game controller for the home screen, and the unload belongs to OnExit.
 */
#include "capture/CaptureMemoriesController.h"

#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {

CaptureMemoriesController::CaptureMemoriesController() { GameState = DinoGameStates::CaptureMemories; }

void CaptureMemoriesController::Describe(engine::TypeBuilder<CaptureMemoriesController>& type) {
    type.Method("OnBackPressedInMemoriesSCene", &CaptureMemoriesController::OnBackPressedInMemoriesSCene);
}

// The latest to wake takes Instance, unlike the capture scene's own components, where the first
// keeps it.
void CaptureMemoriesController::Awake() { Instance = engine::Ref<CaptureMemoriesController>(this); }

void CaptureMemoriesController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void CaptureMemoriesController::OnEnter() {
    DinoState::OnEnter();
    StartCoroutine(LoadCaptureMemoriesScene());
}

void CaptureMemoriesController::OnExit() {
    DinoState::OnExit();
    StartCoroutine(UnloadCaptureMemoriesScene());
}

void CaptureMemoriesController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void CaptureMemoriesController::OnBackPressedInMemoriesSCene() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

engine::Routine CaptureMemoriesController::LoadCaptureMemoriesScene() {
    // Additive loading keeps the base scene, and with it this state and its coroutines, alive.
    auto operation = engine::SceneManager::LoadSceneAsync(CAPTURE_MEMORIES_SCENE_NAME, engine::LoadSceneMode::Additive);
    co_await operation;
    // After a failed load the active scene stays as it was.
    if (operation->Failed()) co_return;
    // A scene can be made active only once it is loaded, hence the wait above.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(CAPTURE_MEMORIES_SCENE_NAME));
}

engine::Routine CaptureMemoriesController::UnloadCaptureMemoriesScene() {
    // A load still queued is unloaded once done, so no scene outlives its visit.
    if (!engine::SceneManager::IsLoaded(CAPTURE_MEMORIES_SCENE_NAME) &&
        !engine::SceneManager::IsLoading(CAPTURE_MEMORIES_SCENE_NAME)) {
        // Reached after a failed load, for example; the active scene was not changed then, so
        // there is nothing to give back.
        co_return;
    }
    co_await engine::SceneManager::UnloadSceneAsync(CAPTURE_MEMORIES_SCENE_NAME);
    engine::Scene* home = engine::SceneManager::GetSceneByName(DinoMiscConstants::DINO_HOMESCREEN_SCENE_NAME);
    engine::SceneManager::SetActiveScene(home);
}

}  // namespace Zentor::Dino
