#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    constexpr Plane() = default;
    // normal is normalized.
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const;
    bool GetSide(Vector3 point) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;
    // True when the ray hits in front of its origin; enter is the distance along the ray
    // (negative when the plane is behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace engine
