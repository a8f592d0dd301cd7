#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; its world radius follows the larger of the object's world x
// and y scale.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    Vector2 WorldCenter() const;
    float WorldRadius() const;

    bool OverlapPoint(const Vector2& worldPoint) const override;
    bool Raycast(const Ray2D& ray, float maxDistance, float& distance, Vector2& normal) const override;
    Bounds GetBounds() const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
