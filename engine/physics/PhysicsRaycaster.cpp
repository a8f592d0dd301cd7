#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* PhysicsRaycaster::EventCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void PhysicsRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->PixelRect().Contains(screenPoint)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    const float distance = camera->FarClipPlane() - camera->NearClipPlane();
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, m_eventMask & camera->CullingMask())) {
        RaycastResult result;
        result.gameObject = hit.GetGameObject();
        result.module = this;
        result.distance = hit.distance;
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = screenPoint;
        results.push_back(result);
    }
}

}  // namespace engine
