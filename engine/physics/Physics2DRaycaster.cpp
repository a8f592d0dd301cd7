#include "engine/physics/Physics2DRaycaster.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Physics2DRaycaster::EventCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Physics2DRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->PixelRect().Contains(screenPoint)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    const float distance = camera->FarClipPlane() - camera->NearClipPlane();
    const int mask = m_eventMask & camera->CullingMask();
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, distance, mask)) {
        RaycastResult result;
        result.gameObject = hit.GetGameObject();
        result.module = this;
        result.distance = hit.distance;
        result.worldPosition = ray.GetPoint(hit.distance);
        result.worldNormal = Vector3::Back();
        result.screenPosition = screenPoint;
        if (const Renderer* r = hit.GetGameObject()->GetComponentInParent<Renderer>()) {
            result.sortingLayer = r->SortingLayerId();
            result.sortingOrder = r->SortingOrder();
        }
        results.push_back(result);
    }
}

}  // namespace engine
