#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Touches and the mouse-style primary pointer, as scripts read them during a frame. Injected
// presses, moves and releases queue up and take effect together at the start of the next
// frame (step 2), so a script sees them in that frame's Update. A touch that ends stays
// listed, with phase Ended (or Canceled), for the frame of its release. A release or cancel
// queued in the frame its touch began waits for the next frame, so every touch is seen at
// least once as Began.
class Input {
public:
    static int TouchCount();
    // Out of range gives a default touch (and an engine log line).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return true; }

    // When off, a press while another touch is down is ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The primary pointer follows the first touch that went down while no other was
    // tracked. Only button 0 exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The tracked touch's position, or where the last one was.
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();

    // Injection (tests, the driver); screen pixels, origin bottom-left.
    static void Press(int id, Vector2 position);
    static void Move(int id, Vector2 position);
    static void Release(int id);
    static void Cancel(int id);
    static void Scroll(Vector2 delta);
    // Whether a touch with that id is down or queued to go down.
    static bool IsDown(int id);

    // Frame step 2, before EventSystem::ProcessFrame. Once per frame: a call between frames
    // (a test delivering input ahead of the loop) counts for the next frame.
    static void BeginFrame();
};

}  // namespace engine
