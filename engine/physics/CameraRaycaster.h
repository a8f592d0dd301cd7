#pragma once

#include "engine/input/BaseRaycaster.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;

// Pointer hits through the camera on the same object: the screen point's ray, within the
// camera's view, up to its far plane, against layers in the event mask that the camera also
// draws. What the ray can hit is the kind's business.
class CameraRaycaster : public BaseRaycaster {
public:
    int EventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    // Null when the object has no enabled camera.
    Camera* EventCamera() const;

    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) override;

protected:
    // Appends the hits along `ray`, up to `distance`, on layers in `mask`, in the kind's order.
    virtual void Cast(const Ray& ray, float distance, int mask, const Vector2& screenPoint,
                      std::vector<RaycastResult>& results) = 0;
    // A result of this caster, to be completed with where the object was hit.
    RaycastResult Result(GameObject* object, float distance, const Vector2& screenPoint);

private:
    int m_eventMask = -1;
};

}  // namespace engine
