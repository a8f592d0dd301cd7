/*
 * Answers ray and bounds queries for a box given by centre and size in local space. A ray is
 * carried into local space by the inverse transform, clipped there against the three pairs of
 * faces, and its hit is reported in world space. Bounds go the other way: the eight corners are
 * carried to world space and enclosed.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>
#include <limits>

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("center", Setter(&BoxCollider::SetCenter))
        .Field("size", Setter(&BoxCollider::SetSize));
}

std::array<Vector3, 8> BoxCollider::WorldCorners() const {
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    std::array<Vector3, 8> corners = Bounds(m_center, m_size).Corners();
    for (Vector3& p : corners) p = world.MultiplyPoint3x4(p);
    return corners;
}

Bounds BoxCollider::GetBounds() const { return Bounds::Enclosing(WorldCorners()); }

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    // A box squashed to nothing by its transform cannot be hit.
    if (std::fabs(world.Determinant()) < 1e-18f) return false;
    const Matrix4x4 toLocal = world.Inverse();
    // Affine maps keep the ray parameter, so t in local space is the world distance.
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    // Must not be normalised, since its length carries the scale. Under a uniform scale of 2 a
    // unit direction becomes 0.5 long, and t still counts world units.
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    // Absolute values keep lo at or below hi when a size is negative.
    const Vector3 h = Vector3{std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z)} * 0.5f;
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float lo[3] = {m_center.x - h.x, m_center.y - h.y, m_center.z - h.z};
    const float hi[3] = {m_center.x + h.x, m_center.y + h.y, m_center.z + h.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces, so dividing is no use: it misses if it starts
        // outside them, and otherwise this axis sets no limit.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        // The last pair of faces entered decides the hit. With faces at -0.5 and 0.5, an origin at
        // -5 and direction 1, t0 is 4.5 and t1 is 5.5.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // Starting inside (enter < 0) is not a hit, nor is a box behind the origin.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
    float n[3] = {0, 0, 0};
    // The entered face looks against the ray: moving towards +x enters the low side, whose normal
    // is -x.
    n[enterAxis] = dir[enterAxis] > 0 ? -1.0f : 1.0f;
    hit.point = ray.origin + ray.direction * enter;
    // The inverse transpose keeps the normal perpendicular to the face under non-uniform scale.
    hit.normal = toLocal.Transpose().MultiplyVector({n[0], n[1], n[2]}).Normalized();
    hit.distance = enter;
    hit.SetCollider(const_cast<BoxCollider*>(this));
    return true;
}

}  // namespace engine
