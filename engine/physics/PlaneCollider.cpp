/*
 * Implements a flat rectangular collider by transforming its four corners to world space. Bounds
 * and ray casts both start from those corners, so they follow the object's current transform
 * without any cached shape.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>

namespace engine {

void PlaneCollider::Describe(TypeBuilder<PlaneCollider>& type) {
    type.Field("center", Setter(&PlaneCollider::SetCenter))
        .Field("size", Setter(&PlaneCollider::SetSize));
}

// `size.y` is the extent along local Z. The order goes around the rectangle, and Raycast relies on
// it: corners 1 and 3 must be the neighbours of corner 0.
std::array<Vector3, 4> PlaneCollider::WorldCorners() const {
    const float hx = m_size.x * 0.5f;
    const float hz = m_size.y * 0.5f;
    const Vector3 c = m_center;
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    return {{
        world.MultiplyPoint3x4({c.x - hx, c.y, c.z - hz}),
        world.MultiplyPoint3x4({c.x + hx, c.y, c.z - hz}),
        world.MultiplyPoint3x4({c.x + hx, c.y, c.z + hz}),
        world.MultiplyPoint3x4({c.x - hx, c.y, c.z + hz}),
    }};
}

Bounds PlaneCollider::GetBounds() const { return Bounds::Enclosing(WorldCorners()); }

bool PlaneCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Worked in world space as a parallelogram, so a plane flattened by its scale still works.
    const std::array<Vector3, 4> corners = WorldCorners();
    const Vector3 p0 = corners[0];
    const Vector3 u = corners[1] - p0;
    const Vector3 v = corners[3] - p0;
    // The sign of n does not affect t, since numerator and denominator flip together; the reported
    // normal is oriented at the end.
    Vector3 n = Vector3::Cross(u, v);
    const float area = n.Magnitude();
    if (area < 1e-12f) return false;
    n = n / area;
    const float denom = Vector3::Dot(n, ray.direction);
    if (std::fabs(denom) < 1e-9f) return false;  // parallel
    const float t = Vector3::Dot(n, p0 - ray.origin) / denom;
    if (t < 0 || t > maxDistance) return false;
    const Vector3 p = ray.origin + ray.direction * t;
    const Vector3 w = p - p0;
    const float uu = Vector3::Dot(u, u);
    const float uv = Vector3::Dot(u, v);
    const float vv = Vector3::Dot(v, v);
    const float wu = Vector3::Dot(w, u);
    const float wv = Vector3::Dot(w, v);
    // Solves w = a*u + b*v, with the uv terms covering edges that are not perpendicular. With u =
    // (10,0,0), v = (0,0,10) and w = (5,0,2.5), det is 10000, a is 0.5 and b is 0.25, so the point
    // is inside.
    const float det = uu * vv - uv * uv;
    if (std::fabs(det) < 1e-18f) return false;
    const float a = (wu * vv - wv * uv) / det;
    const float b = (wv * uu - wu * uv) / det;
    // Tolerance as a fraction of each edge, so rays at the border are not lost to rounding.
    constexpr float kEdge = 1e-5f;
    if (a < -kEdge || a > 1 + kEdge || b < -kEdge || b > 1 + kEdge) return false;
    hit.point = p;
    hit.normal = denom < 0 ? n : -n;
    hit.distance = t;
    hit.SetCollider(const_cast<PlaneCollider*>(this));
    return true;
}

}  // namespace engine
