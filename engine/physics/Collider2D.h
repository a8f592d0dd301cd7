#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

// Base of the 2D colliders. Shapes are given in the object's local XY plane and carried by
// its world transform; queries look at world x and y only. A collider takes part while it
// is enabled and its object is active in the hierarchy. A shape with no area (for instance
// under a zero scale) answers no query.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }
    Vector2 Offset() const { return m_offset; }
    void SetOffset(const Vector2& offset) { m_offset = offset; }

    virtual bool OverlapPoint(const Vector2& worldPoint) const;
    // Along a 2D ray in world XY. An origin inside the shape hits at distance 0 with the
    // normal facing back along the ray.
    virtual bool Raycast(const Ray2D& ray, float maxDistance, float& distance, Vector2& normal) const;
    // World axis-aligned box of the shape; flat in depth, at the object's world z.
    virtual Bounds GetBounds() const;
    // The plane the shape lies in.
    float WorldZ() const;

    // The outlines in world XY (box and polygon colliders).
    virtual std::vector<std::vector<Vector2>> WorldPaths() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

    // Colliders taking part in queries, in the order they were enabled.
    static std::vector<Collider2D*> ActiveColliders();

protected:
    Collider2D() = default;

private:
    bool m_isTrigger = false;
    Vector2 m_offset;
};

}  // namespace engine
