#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

// Base of the 3D colliders. A collider takes part in queries while it is enabled and its
// object is active in the hierarchy; triggers are hit like solid colliders.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // The world-space axis-aligned box around the shape.
    virtual Bounds GetBounds() const = 0;

    // The shape alone (enabled flag and layer are the caller's business). `ray.direction` must
    // be unit length. A ray that starts inside a solid shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Colliders taking part in queries, in the order they were enabled.
    static std::vector<Collider*> ActiveColliders();

private:
    bool m_isTrigger = false;
};

}  // namespace engine
