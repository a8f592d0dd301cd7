#pragma once

#include "engine/input/BaseRaycaster.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Graphic;

// Hit-tests UI graphics at a screen point. A graphic is hit when it is drawn (enabled, on
// an active object, under a drawn canvas), is a raycast target, no enabled canvas group
// above it (up to one that ignores its parents) has raycast blocking off, and the point lies
// inside its rectangle and inside every mask above it.
class UiRaycaster {
public:
    // Hits topmost first (the last drawn); `depth` counts down from the topmost.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The topmost hit graphic, or null.
    static Graphic* Topmost(Vector2 screenPoint);
    static bool IsHittable(const Graphic& graphic);
};

}  // namespace engine
