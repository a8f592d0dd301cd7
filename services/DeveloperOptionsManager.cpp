/*
 * Handles the developer panel's buttons. Describe registers the handlers by name, the two test
 * buttons share LoadSceneAndMakeActive, and the others pass straight to the game configuration or
 * wipe the data and load the splash scene.
 */
#include "services/DeveloperOptionsManager.h"

#include "core/DinoAppSetupManager.h"
#include "core/GameConfig.h"
#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {

void DeveloperOptionsManager::Describe(engine::TypeBuilder<DeveloperOptionsManager>& type) {
    type.Method("OnLockModeLandClicked", &DeveloperOptionsManager::OnLockModeLandClicked)
        .Method("OnLockModeWaterClicked", &DeveloperOptionsManager::OnLockModeWaterClicked)
        .Method("OnDebugStoryModeToggled", &DeveloperOptionsManager::OnDebugStoryModeToggled)
        .Method("OnClearPrefsAndsRestart", &DeveloperOptionsManager::OnClearPrefsAndsRestart);
}

// The load replaces this panel's scene, so what follows it must not run on the panel.
void DeveloperOptionsManager::LoadSceneAndMakeActive(const std::string& a_strScene) {
    engine::SceneOperationPtr operation = engine::SceneManager::LoadSceneAsync(a_strScene, engine::LoadSceneMode::Single);
    if (operation == nullptr) return;
    // The callback captures the scene name by value and nothing of the panel, because the panel's
    // scene may be gone when it runs.
    operation->OnCompleted([a_strScene] {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(a_strScene);
        // The scene is looked up again by name, and activated only if it exists and the load has
        // not already made it active.
        if (scene != nullptr && engine::SceneManager::GetActiveScene() != scene) engine::SceneManager::SetActiveScene(scene);
    });
}

void DeveloperOptionsManager::OnLockModeLandClicked() { LoadSceneAndMakeActive(LOCKMODE_LAND_TESTING_SCENE_NAME); }

void DeveloperOptionsManager::OnLockModeWaterClicked() { LoadSceneAndMakeActive(LOCKMODE_WATER_TESTING_SCENE_NAME); }

void DeveloperOptionsManager::OnDebugStoryModeToggled(bool a_bValue) { GameConfig::OnUserWanntsDebugStoryModeToggled(a_bValue); }

void DeveloperOptionsManager::OnClearPrefsAndsRestart() {
    // The wipe comes before the load, so the splash scene starts with the data already cleared.
    DinoAppSetupManager::ClearAllData();
    engine::SceneManager::LoadScene(SPLASH_SCENE_NAME);
}

}  // namespace Zentor::Dino
