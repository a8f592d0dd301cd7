/*
 * Casts a ray from the main camera through a lone touch as it begins and looks for an
 * InteractionHandler on the object hit. `interacting` carries the result from frame to frame until
 * that touch ends, is cancelled or stops being the only one. `currInteractionObj` keeps the last
 * handler afterwards, so it tells what is being touched only while `interacting` is true.
 */
#include "stories/TouchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "stories/InteractionHandler.h"
#include "stories/StoryInteractionHandler.h"

namespace Zentor::Dino {

void TouchHandler::Update() {
    // A second finger ends the interaction just as no finger does, and here without the
    // "Interaction stop" line.
    if (engine::Input::TouchCount() != 1) {
        interacting = false;
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        engine::Debug::LogWarning("Touch start");
        engine::Camera* camera = StoryInteractionHandler::MainCamera();
        engine::RaycastHit hit;
        // The null check comes first because the ray is built from the camera; with no camera the
        // touch is logged as a miss.
        if (camera != nullptr &&
            engine::Physics::Raycast(camera->ScreenPointToRay({touch.position.x, touch.position.y, 0}), hit)) {
            engine::Collider* collider = hit.GetCollider();
            auto* handler = collider != nullptr ? collider->GetGameObject()->GetComponent<InteractionHandler>() : nullptr;
            if (handler != nullptr) {
                engine::Debug::LogWarning("Interaction start");
                currInteractionObj = engine::Ref<InteractionHandler>(handler);
                interacting = true;
            } else {
                engine::Debug::LogWarning("Interaction start obj not found");
            }
        } else {
            engine::Debug::LogWarning("Interaction but no hit");
        }
    }
    if (interacting && (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)) {
        engine::Debug::LogWarning("Interaction stop");
        interacting = false;
    }
}

}  // namespace Zentor::Dino
