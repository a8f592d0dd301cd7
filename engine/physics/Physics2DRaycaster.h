#pragma once

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Camera;

// Pointer hits on 2D colliders, through the camera on the same object: the screen point's
// ray meets each collider in the plane of its object, within the camera's far plane, for
// layers in the event mask that the camera also draws. Hits come topmost first (the rule of
// Physics2D), with the sorting of the renderer that decided it.
class Physics2DRaycaster : public BaseRaycaster {
public:
    int EventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    Camera* EventCamera() const;

    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) override;

private:
    int m_eventMask = -1;
};

}  // namespace engine
