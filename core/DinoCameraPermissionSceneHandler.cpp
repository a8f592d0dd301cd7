/*
 * Start launches a coroutine that waits for the end of the frame before it asks for the home
 * screen scene.
 */
#include "core/DinoCameraPermissionSceneHandler.h"

#include "core/DinoMiscConstants.h"
#include "engine/scene/SceneManager.h"

namespace Zentor::Dino {

void DinoCameraPermissionSceneHandler::Start() { StartCoroutine(LoadHomescreen()); }

engine::Routine DinoCameraPermissionSceneHandler::LoadHomescreen() {
    co_await engine::EndOfFrame();
    engine::SceneManager::LoadScene(DinoMiscConstants::DINO_HOMESCREEN_SCENE_NAME);
}

}  // namespace Zentor::Dino
