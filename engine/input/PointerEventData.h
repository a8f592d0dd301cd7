#pragma once

#include "engine/core/Ref.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

enum class PointerButton { Left, Right, Middle };

// What every event of the event system carries.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // The object selected when the event was sent.
    GameObject* selectedObject = nullptr;
    // Set by a handler that has dealt with the event.
    bool used = false;
    void Use() { used = true; }
};

// The state of one pointer (a touch) as its handlers see it.
class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential-drag event may clear this: dragging then begins on any movement.
    bool useDragThreshold = true;

    // What lies under the pointer now, and what lay under it at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (its down, or else its up or click handler), the raw
    // object hit by it, the one receiving drags and the one the pointer is over.
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    GameObject* pointerEnter = nullptr;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
