#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A canvas as the rect transforms below it see it: the root of their rectangles, laid over
// the screen and mapped to and from screen pixels. The UI's Canvas is the one kind; rect
// transforms know no more of it than this.
class CanvasSpace : public Component {
public:
    // A root canvas in screen space lays its rectangle over the screen; others do nothing.
    virtual void UpdateRootLayout() = 0;
    // Whether it maps to the screen like an overlay.
    virtual bool IsScreenSpace() const = 0;
    // Root canvas only: a point of its local space on screen, and a screen point as a ray in
    // its local space. False when it cannot be mapped.
    virtual bool CanvasToScreen(const Vector3& canvasPoint, Vector2& screenPoint) const = 0;
    virtual bool ScreenToCanvasRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const = 0;
};

}  // namespace engine
