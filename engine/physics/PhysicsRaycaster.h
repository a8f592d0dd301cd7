#pragma once

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Camera;

// Pointer hits on 3D colliders, through the camera on the same object: a ray from the
// screen point within the camera's view, against layers in the event mask that the camera
// also draws, up to the far plane. Hits come nearest first.
class PhysicsRaycaster : public BaseRaycaster {
public:
    int EventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    // Null when the object has no enabled camera.
    Camera* EventCamera() const;

    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) override;

private:
    int m_eventMask = -1;
};

}  // namespace engine
