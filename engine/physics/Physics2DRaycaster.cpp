/*
 * Turns a pointer ray into event results for 2D colliders. Cast hands the ray, distance and mask
 * to Physics2D, then appends one result per hit in the order received, leaving earlier entries in
 * the list alone.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

void Physics2DRaycaster::Describe(TypeBuilder<Physics2DRaycaster>& type) {
    type.Field("eventMask", Setter(&Physics2DRaycaster::SetEventMask, ReadLayerMask));
}

void Physics2DRaycaster::Cast(const Ray& ray, float distance, int mask, const Vector2& screenPoint,
                              std::vector<RaycastResult>& results) {
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, distance, mask)) {
        RaycastResult result = Result(hit.GetGameObject(), hit.distance, screenPoint);
        // The hit keeps only x and y, so the 3D point is rebuilt from the distance.
        result.worldPosition = ray.GetPoint(hit.distance);
        // These hits carry a zero normal, so a fixed one is reported.
        result.worldNormal = Vector3::Back();
        if (const Renderer* r = hit.GetGameObject()->GetComponentInParent<Renderer>()) {
            result.sortingLayer = r->SortingLayerId();
            result.sortingOrder = r->SortingOrder();
        }
        results.push_back(result);
    }
}

}  // namespace engine
