#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; its world radius follows the largest axis of the object's
// world scale.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace engine
