#pragma once

#include "engine/physics/Collider.h"

#include <array>

namespace engine {

// A box in the object's local space, carried by the full transform chain (rotation and
// non-uniform scale included).
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    Vector3 Size() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    // The eight corners in world space: the bottom four (-,-,-), (+,-,-), (+,-,+), (-,-,+),
    // then the top four in the same ring order.
    std::array<Vector3, 8> WorldCorners() const;

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
};

}  // namespace engine
