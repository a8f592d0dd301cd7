#pragma once

#include "engine/physics/Collider.h"

#include <array>

namespace engine {

// A flat, zero-thickness rectangle in the object's local XZ plane (normal +Y), as laid by a
// ground mesh: `size` spans local X and Z, 10 x 10 by default. Rays hit it from either side;
// the reported normal faces the ray's origin.
class PlaneCollider : public Collider {
public:
    static void Describe(TypeBuilder<PlaneCollider>& type);

    Vector3 Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    Vector2 Size() const { return m_size; }
    void SetSize(const Vector2& size) { m_size = size; }

    // Corners in world space: (-x,-z), (+x,-z), (+x,+z), (-x,+z).
    std::array<Vector3, 4> WorldCorners() const;

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 m_center;
    Vector2 m_size{10, 10};
};

}  // namespace engine
