#pragma once

#include "engine/physics/CameraRaycaster.h"

namespace engine {

// Pointer hits on 2D colliders: the ray meets each collider in the plane of its object. Hits
// come topmost first (the rule of Physics2D), with the sorting of the renderer that decided it.
class Physics2DRaycaster : public CameraRaycaster {
public:
    static void Describe(TypeBuilder<Physics2DRaycaster>& type);

protected:
    void Cast(const Ray& ray, float distance, int mask, const Vector2& screenPoint,
              std::vector<RaycastResult>& results) override;
};

}  // namespace engine
