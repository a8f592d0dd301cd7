/*
 * Implements a sphere collider from its local centre and radius. Bounds and ray casts both use
 * WorldCenter and WorldRadius, so they agree on the shape under the current transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("center", Setter(&SphereCollider::SetCenter))
        .Field("radius", Setter(&SphereCollider::SetRadius));
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(m_center); }

// Absolute values keep mirrored scales and negative radii usable: radius 0.5 under scale (1, -3,
// 2) gives 1.5.
float SphereCollider::WorldRadius() const {
    const Vector3 s = GetTransform()->LossyScale();
    return std::fabs(m_radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float r = WorldRadius();
    return Bounds(WorldCenter(), Vector3{r, r, r} * 2.0f);
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    if (r <= 0) return false;
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = oc.SqrMagnitude() - r * r;
    if (cc < 0) return false;  // starts inside
    // Solves t*t + 2*b*t + cc = 0, which assumes a unit direction. From 5 units in front of a
    // sphere of radius 1, b is -5, cc is 24 and disc is 1, so t is 4. A negative disc means the
    // line misses.
    const float disc = b * b - cc;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    hit.point = ray.origin + ray.direction * t;
    hit.normal = (hit.point - c).Normalized();
    hit.distance = t;
    hit.SetCollider(const_cast<SphereCollider*>(this));
    return true;
}

}  // namespace engine
