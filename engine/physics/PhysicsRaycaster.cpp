/*
 * Turns a pointer ray into event results for 3D colliders: Cast runs Physics::RaycastAll and
 * appends one result per hit, nearest first, behind whatever the list already holds.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type) {
    type.Field("eventMask", Setter(&PhysicsRaycaster::SetEventMask, ReadLayerMask));
}

void PhysicsRaycaster::Cast(const Ray& ray, float distance, int mask, const Vector2& screenPoint,
                            std::vector<RaycastResult>& results) {
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, mask)) {
        RaycastResult result = Result(hit.GetGameObject(), hit.distance, screenPoint);
        // Unlike the 2D caster, point and normal are copied straight from the hit.
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        results.push_back(result);
    }
}

}  // namespace engine
