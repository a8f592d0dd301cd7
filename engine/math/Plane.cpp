/*
 * Plane queries built on the signed value Dot(normal, p) + distance, which is a true length
 * because the constructors normalize the normal.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized())
{
    // Uses the normalized member: normal (0, 2, 0) through (0, 3, 0) stores distance -3.
    distance = -Vector3::Dot(normal, inPoint);
}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

float Plane::GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

bool Plane::GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // Solves Dot(normal, origin + direction * enter) + distance = 0 for enter.
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace engine
