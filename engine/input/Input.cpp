/*
 * Turns queued pointer commands into touches that hold still for a frame, and derives mouse button
 * 0 from one of them. Press, Move, Release, Cancel and Scroll only queue; BeginFrame ages the
 * touches, applies the commands that can happen in this frame, keeps the rest and finally updates
 * the mouse. The queries read that result, except IsDown, which also looks at the queue.
 */
#include "engine/input/Input.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

enum class CommandKind { Press, Move, Release, Cancel };

struct Command {
    CommandKind kind;
    int id;
    Vector2 position;
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<Command> queue;
    bool multiTouch = true;
    Vector2 scrollQueued;
    Vector2 scrollDelta;
    // Primary pointer.
    bool tracking = false;
    // Has meaning only while tracking is true.
    int trackedId = 0;
    bool mouseDown = false;
    bool mouseHeld = false;
    bool mouseUp = false;
    Vector2 mousePosition;
    int64_t appliedFrame = -1;
};

InputState& S() {
    static StaticState<InputState> state;
    return *state;
}

Touch* FindTouch(int id) {
    for (Touch& t : S().touches) {
        if (t.fingerId == id) return &t;
    }
    return nullptr;
}

bool IsOver(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Applies one command; false when it has to wait for the next frame.
bool Apply(const Command& c) {
    auto& s = S();
    Touch* touch = FindTouch(c.id);
    switch (c.kind) {
    case CommandKind::Press:
        if (touch != nullptr) {
            if (IsOver(*touch)) return false;  // released this frame: the new press comes next frame
            Debug::EngineLog(fmt::format("Input: press of touch {} that is already down ignored", c.id));
            return true;
        }
        // The extra press is dropped, not queued. Its later moves and release find no touch and
        // are dropped as well.
        if (!s.multiTouch && !s.touches.empty()) return true;
        s.touches.push_back(Touch{c.id, c.position, Vector2::Zero(), TouchPhase::Began, 1});
        return true;
    case CommandKind::Move:
        if (touch == nullptr) return true;
        // This move was queued after the release, so it must not shift the ended touch.
        if (IsOver(*touch)) return false;
        // A touch that went down this frame just goes down at the later point.
        if (touch->phase != TouchPhase::Began) touch->deltaPosition += c.position - touch->position;
        touch->position = c.position;
        if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vector2::Zero()) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    case CommandKind::Release:
    case CommandKind::Cancel:
        if (touch == nullptr) return true;
        // Began has to last a whole frame, so a quick tap is spread over two: a press and release
        // queued together show Began in one frame and Ended in the next.
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
        touch->phase = c.kind == CommandKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    return true;
}

void UpdatePrimary() {
    auto& s = S();
    s.mouseDown = false;
    s.mouseUp = false;
    if (!s.tracking) {
        for (const Touch& t : s.touches) {
            // Only a fresh press can become the mouse. A second finger already down does not take
            // over when the tracked one lifts.
            if (t.phase == TouchPhase::Began) {
                s.tracking = true;
                s.trackedId = t.fingerId;
                s.mouseDown = true;
                break;
            }
        }
    }
    if (!s.tracking) {
        s.mouseHeld = false;
        return;
    }
    const Touch* t = FindTouch(s.trackedId);
    if (t == nullptr) {
        s.tracking = false;
        s.mouseHeld = false;
        return;
    }
    // Kept after the release, so the mouse position stays at the last point.
    s.mousePosition = t->position;
    // A cancelled touch also counts as a mouse release.
    if (IsOver(*t)) {
        s.mouseHeld = false;
        s.mouseUp = true;
        s.tracking = false;
    } else {
        s.mouseHeld = true;
    }
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Debug::EngineLog(fmt::format("Input.GetTouch({}) out of range ({} touches)", index, TouchCount()));
        return Touch{};
    }
    return S().touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::MultiTouchEnabled() { return S().multiTouch; }
// Affects later presses only; touches already down stay.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::MousePosition() { return S().mousePosition; }
Vector2 Input::MouseScrollDelta() { return S().scrollDelta; }

void Input::Press(int id, Vector2 position) { S().queue.push_back({CommandKind::Press, id, position}); }
void Input::Move(int id, Vector2 position) { S().queue.push_back({CommandKind::Move, id, position}); }
void Input::Release(int id) { S().queue.push_back({CommandKind::Release, id, {}}); }
void Input::Cancel(int id) { S().queue.push_back({CommandKind::Cancel, id, {}}); }
void Input::Scroll(Vector2 delta) { S().scrollQueued += delta; }

bool Input::IsDown(int id) {
    // Replays the queue over the current state, so a press counts at once, before BeginFrame has
    // applied it.
    bool down = false;
    if (const Touch* t = FindTouch(id)) down = !IsOver(*t);
    for (const Command& c : S().queue) {
        if (c.id != id) continue;
        if (c.kind == CommandKind::Press) down = true;
        if (c.kind == CommandKind::Release || c.kind == CommandKind::Cancel) down = false;
    }
    return down;
}

void Input::BeginFrame() {
    auto& s = S();
    // Once per frame; called between frames it applies to the frame about to run.
    int64_t frame = Time::FrameCount() + (Time::Phase() == FramePhase::Idle ? 1 : 0);
    if (frame == s.appliedFrame) return;
    s.appliedFrame = frame;
    // Finished touches were visible for one frame. They must go before the commands run, so that a
    // waiting press with the same id can start.
    std::erase_if(s.touches, IsOver);
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    // Commands apply in order; once one for an id has to wait, later ones for it wait too.
    std::vector<Command> waiting;
    std::vector<int> held;
    for (const Command& c : s.queue) {
        // The held check comes first so that Apply is not run for an id that waits. For press,
        // release, press of one id, the first press lands in frame 1, the release in frame 2 and
        // the second press in frame 3; without the check, the second press would be ignored in
        // frame 1 as already down.
        if (std::find(held.begin(), held.end(), c.id) != held.end() || !Apply(c)) {
            waiting.push_back(c);
            if (std::find(held.begin(), held.end(), c.id) == held.end()) held.push_back(c.id);
        }
    }
    s.queue = std::move(waiting);
    // Scrolling gathered since the last frame shows for one frame only.
    s.scrollDelta = s.scrollQueued;
    s.scrollQueued = Vector2::Zero();
    UpdatePrimary();
}

}  // namespace engine
