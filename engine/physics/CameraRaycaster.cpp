/*
 * Turns a screen point into a camera ray and passes it, with a range and a layer mask, to the
 * subclass's Cast, which can start each hit with Result.
 */
#include "engine/physics/CameraRaycaster.h"

#include "engine/render/Camera.h"

namespace engine {

Camera* CameraRaycaster::EventCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void CameraRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->PixelRect().Contains(screenPoint)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    // The range is the depth between the clip planes: near 0.5 and far 100 give 99.5.
    const float distance = camera->FarClipPlane() - camera->NearClipPlane();
    // A layer must be in both masks; the default event mask of -1 has every bit set and leaves the
    // choice to the camera.
    Cast(ray, distance, m_eventMask & camera->CullingMask(), screenPoint, results);
}

RaycastResult CameraRaycaster::Result(GameObject* object, float distance, const Vector2& screenPoint) {
    RaycastResult result;
    result.gameObject = object;
    result.module = this;
    result.distance = distance;
    result.screenPosition = screenPoint;
    return result;
}

}  // namespace engine
