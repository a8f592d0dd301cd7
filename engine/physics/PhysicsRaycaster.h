#pragma once

#include "engine/physics/CameraRaycaster.h"

namespace engine {

// Pointer hits on 3D colliders, nearest first.
class PhysicsRaycaster : public CameraRaycaster {
public:
    static void Describe(TypeBuilder<PhysicsRaycaster>& type);

protected:
    void Cast(const Ray& ray, float distance, int mask, const Vector2& screenPoint,
              std::vector<RaycastResult>& results) override;
};

}  // namespace engine
