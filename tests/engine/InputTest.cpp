/*
 * Feeds touches into the input system and checks them from two sides: the polled touch list with
 * its mouse equivalent, and the pointer events sent to objects. A test queues presses, moves and
 * releases, calls Frame to have them processed, and then looks at the outcome. Recorders on
 * different objects append to one shared list, so an expected list fixes the order between objects
 * as well as within one. Hits come from canvas images, from a switchable raycaster, or from a real
 * collider seen through a camera.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/engine/PointerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the recorders of a test, so that the order of events across objects can be compared.
// It outlives a single test, which is why SetUp empties it.
std::vector<std::string> g_events;

// Notes every pointer event it gets as "<object>:<kind>".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begindrag", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("enddrag", e); }

private:
    // Pointer 1 is left unmarked and other pointers get their id as a suffix: a press by pointer 2
    // on B is noted as "B:down#2". Tests that use just touch 1 can therefore compare plain names.
    void Note(const char* kind, const PointerEventData& e) {
        g_events.push_back(Name() + ":" + kind + (e.pointerId != 1 ? '#' + std::to_string(e.pointerId) : ""));
    }
};

// Reads the touches in Update, as app scripts do.
class TouchReader : public Component {
public:
    // Replaces the sample of the frame before, so the fields describe the latest frame alone. A
    // test has to check them between two Frame calls.
    void Update() override {
        seen.clear();
        for (const Touch& t : Input::Touches()) seen.push_back(t);
        mouseDown = Input::GetMouseButtonDown(0);
        mouseHeld = Input::GetMouseButton(0);
        mouseUp = Input::GetMouseButtonUp(0);
    }
    // Holds copies, so a test can still inspect the touches once the frame is over.
    std::vector<Touch> seen;
    bool mouseDown = false;
    bool mouseHeld = false;
    bool mouseUp = false;
};

// A physics raycaster stand-in: reports one object while `reporting` is on.
class FakeRaycaster : public BaseRaycaster {
public:
    // The screen point is ignored: while `reporting` is on, the target counts as hit wherever the
    // pointer is. Turning the flag off acts like a collider that vanished, with the target object
    // itself still alive.
    void Raycast(const Vector2& /*screenPoint*/, std::vector<RaycastResult>& results) override {
        if (!reporting) return;
        if (GameObject* o = target.Get()) {
            RaycastResult r;
            r.gameObject = o;
            r.distance = 5;
            results.push_back(r);
        }
    }
    Ref<GameObject> target;
    bool reporting = true;
};

class InputTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        g_events.clear();
    }

    GameObject* MakeCanvas() {
        // Pointer events need an EventSystem, so it is made along with the canvas. The test for a
        // missing one builds its canvas by hand for that reason.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        return canvas;
    }

    // A raycast-target image with a recorder, centred at `at`.
    GameObject* MakeTarget(const std::string& name, GameObject* parent, Vector2 at, Vector2 size = {100, 100}) {
        // With the default size, a target centred at x 100 spans 50 to 150 and one at 300 spans
        // 250 to 350. The pointer positions in the tests below rely on these spans.
        GameObject* o = MakeRect(name, parent, at, size);
        o->AddComponent<Image>();
        o->AddComponent<PointerRecorder>();
        return o;
    }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    auto* reader = GameObject::Create("Reader")->AddComponent<TouchReader>();
    Input::Press(3, {10, 20});
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].fingerId, 3);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Began);
    EXPECT_TRUE(reader->mouseDown);
    EXPECT_TRUE(reader->mouseHeld);

    // Nothing was queued for this frame, so the touch turns Stationary. The button-down flag lasts
    // for one frame, while the held flag stays on until the release.
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(reader->mouseDown);
    EXPECT_TRUE(reader->mouseHeld);

    // Two moves queued for one frame merge into a single Moved touch whose delta covers both: from
    // (10, 20) by way of (14, 23) to (16, 25) gives (6, 5), not the (2, 2) of the last step.
    Input::Move(3, {14, 23});
    Input::Move(3, {16, 25});
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Moved);
    EXPECT_EQ(reader->seen[0].deltaPosition, Vector2(6, 5));
    EXPECT_EQ(Input::MousePosition(), Vector2(16, 25));

    Input::Release(3);
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u) << "the touch is still listed in its release frame";
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Ended);
    EXPECT_EQ(reader->seen[0].position, Vector2(16, 25));
    EXPECT_FALSE(reader->mouseHeld);
    EXPECT_TRUE(reader->mouseUp);

    Frame();
    EXPECT_TRUE(reader->seen.empty());
    EXPECT_FALSE(reader->mouseUp);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Were a press and its release both applied in one frame, a script polling in Update could miss
// the tap. The three entries queued for id 1 are therefore spread over three frames: Began, Ended,
// then Began again at (50, 50).
TEST_F(InputTest, ReleaseQueuedWithItsPressWaitsOneFrame) {
    auto* reader = GameObject::Create("Reader")->AddComponent<TouchReader>();
    Input::Press(1, {5, 5});
    Input::Release(1);
    Input::Press(1, {50, 50});  // a second tap with the same id, queued behind the first
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(reader->seen[0].position, Vector2(50, 50));
}

TEST_F(InputTest, SeveralTouchesAndTheSingleTouchSetting) {
    Input::Press(1, {1, 1});
    Input::Press(2, {2, 2});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::Release(1);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the primary pointer follows the first touch";
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a later touch does not take over a released primary";

    // Touch 2 is still down when the setting changes. The count of 1 is that touch, and the press
    // with id 3 adds nothing to it.
    Input::SetMultiTouchEnabled(false);
    Input::Press(3, {3, 3});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1) << "with one touch at a time, a second press is ignored";
}

TEST_F(InputTest, ClickOnlyWithoutDragAndTheDragThreshold) {
    GameObject* canvas = MakeCanvas();
    MakeTarget("A", canvas, {100, 100});

    // Five pixels of travel stay under the drag threshold, so the release still counts as a click.
    // The click follows the up, and the exit comes last because the lifted touch no longer points
    // at anything.
    Input::Press(1, {100, 100});
    Frame();
    Input::Move(1, {105, 100});
    Frame();
    Input::Release(1);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

    g_events.clear();
    Input::Press(1, {100, 100});
    Frame();
    Input::Move(1, {110, 100});  // exactly the threshold: not yet a drag
    Frame();
    // Travel is measured from the press point, not from the last position: this step is one pixel
    // long, but 11 pixels from the press at 100 pass the threshold of 10. The drag start and the
    // first drag event arrive in the same frame.
    Input::Move(1, {111, 100});
    Frame();
    Frame();  // no movement: no drag event
    Input::Move(1, {130, 100});
    Frame();
    Input::Release(1);
    Frame();
    // The two drag entries belong to the frames at 111 and 130. Once a drag has begun, the release
    // gives an up and an end of drag but no click.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:begindrag", "A:drag", "A:drag", "A:up",
                                                  "A:enddrag", "A:exit"}));
}

TEST_F(InputTest, DragThresholdIsASetting) {
    GameObject* canvas = MakeCanvas();
    MakeTarget("A", canvas, {100, 100});
    // A drag needs more travel than the threshold, so with 0 a single pixel is enough to start
    // one.
    EventSystem::Current()->SetPixelDragThreshold(0);
    Input::Press(1, {100, 100});
    Frame();
    Input::Move(1, {101, 100});
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:begindrag", "A:drag"}));
}

TEST_F(InputTest, PressStaysWithThePressedObjectWhileEnterFollowsThePointer) {
    GameObject* canvas = MakeCanvas();
    GameObject* below = MakeTarget("Below", canvas, {100, 100});
    // Made after Below, under the same parent and at the same place, so it lies in front and takes
    // the hit.
    GameObject* top = MakeTarget("Top", canvas, {100, 100});
    (void)below;

    Input::Press(1, {100, 100});
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Top:enter", "Top:down"}));

    // The pressed object's graphic goes away: the object below gets an enter in the next
    // frame without the pointer moving, while the press stays with the first.
    g_events.clear();
    top->GetComponent<Image>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Top:exit", "Below:enter"}));

    // At x 140 the pointer is 40 pixels from the press and still within Below's span of 50 to 150.
    // Below thus gets no new enter, and the drag and the up go to Top, which took the press,
    // although its image can no longer be hit.
    g_events.clear();
    Input::Move(1, {140, 100});
    Frame();
    Input::Release(1);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Top:begindrag", "Top:drag", "Top:up", "Top:enddrag", "Below:exit"}));
}

TEST_F(InputTest, NoClickWhenReleasedOverAnotherObject) {
    GameObject* canvas = MakeCanvas();
    MakeTarget("A", canvas, {100, 100});
    MakeTarget("B", canvas, {300, 100});
    EventSystem::Current()->SetPixelDragThreshold(1000);  // no drag, only the release point matters
    Input::Press(1, {100, 100});
    Frame();
    Input::Move(1, {300, 100});
    Frame();
    Input::Release(1);
    Frame();
    // A took the press, so it also gets the up, but without a click because the pointer is over B
    // by then. B sees the pointer come and go and nothing else.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(InputTest, TwoPointersAtOnce) {
    GameObject* canvas = MakeCanvas();
    MakeTarget("A", canvas, {100, 100});
    MakeTarget("B", canvas, {300, 100});
    Input::Press(1, {100, 100});
    Input::Press(2, {300, 100});
    Frame();
    // The move of pointer 2 is queued before the release of pointer 1, yet the expected list has
    // A's up, click and exit first. Within a frame, events are grouped by pointer rather than sent
    // in queue order.
    Input::Move(2, {340, 100});
    Input::Release(1);
    Frame();
    Input::Release(2);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "B:enter#2", "B:down#2", "A:up", "A:click",
                                                  "A:exit", "B:begindrag#2", "B:drag#2", "B:up#2", "B:enddrag#2",
                                                  "B:exit#2"}));
}

TEST_F(InputTest, EventsGoToTheNearestAncestorHandlingThem) {
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeTarget("Parent", canvas, {100, 100}, {300, 300});
    GameObject* child = GameObject::Create("Child", parent->GetTransform(), true);
    child->GetRectTransform()->SetSizeDelta({50, 50});
    child->AddComponent<Image>();  // hit, but handles nothing
    Input::Press(1, {150, 150});
    Frame();
    Input::Release(1);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:up", "Parent:click",
                                                  "Parent:exit"}));
}

TEST_F(InputTest, PhysicsRaycastersOnlyWhenNoUiIsHitAndThePressOutlivesTheCollider) {
    GameObject* canvas = MakeCanvas();
    // This object is outside the canvas and has no image, so the fake raycaster is its one way of
    // being hit.
    GameObject* world = GameObject::Create("World");
    world->AddComponent<PointerRecorder>();
    auto* raycaster = GameObject::Create("Raycaster")->AddComponent<FakeRaycaster>();
    raycaster->target = Ref<GameObject>(world);
    MakeTarget("Panel", canvas, {100, 100});

    // Over the panel the UI wins.
    Input::Press(1, {100, 100});
    Frame();
    Input::Release(1);
    Frame();
    // The fake raycaster reports World here too, since it ignores the point. Panel being the first
    // to get an enter shows that the UI hit was preferred.
    EXPECT_EQ(g_events.front(), "Panel:enter");

    // Elsewhere the physics hit takes the press; it keeps it after its collider is gone.
    g_events.clear();
    // This point is far outside Panel's span of 50 to 150, which leaves the raycaster's target as
    // the hit.
    Input::Press(1, {600, 300});
    Frame();
    raycaster->reporting = false;
    Input::Move(1, {640, 300});
    Frame();
    Input::Release(1);
    Frame();
    // The exit comes before the drag because the pointer has lost its target, while the press is
    // still tied to World. The 40 pixels of travel make it a drag, so no click follows.
    EXPECT_EQ(g_events, (std::vector<std::string>{"World:enter", "World:down", "World:exit", "World:begindrag",
                                                  "World:drag", "World:up", "World:enddrag"}));
}

TEST_F(InputTest, A3DHitBubblesToTheTriggerAboveItWhichCountsOneDragAMovedFrameAndLetsOtherKindsPass) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>();
    eye->AddComponent<PhysicsRaycaster>();
    // A landscape taking down, drag and up; a click handler above it; the ground a child.
    GameObject* world = GameObject::Create("World");
    world->AddComponent<PointerRecorder>();
    GameObject* land = GameObject::Create("Land", world->GetTransform());
    GameObject* ground = GameObject::Create("Ground", land->GetTransform());
    // The collider sits on the lowest object, which handles no events itself. A hit has to climb
    // from Ground to Land for the kinds the trigger lists, and on to World for the others.
    ground->GetTransform()->SetPosition({0, 0, 10});
    ground->AddComponent<BoxCollider>()->SetSize({40, 20, 1});
    auto* trigger = land->AddComponent<EventTrigger>();
    int drags = 0;
    for (EventTriggerType kind : {EventTriggerType::PointerDown, EventTriggerType::Drag, EventTriggerType::PointerUp}) {
        // The kind is captured by value because the loop variable changes with each pass. The
        // counter is captured by reference, which holds as long as the listeners run within this
        // test.
        trigger->AddListener(kind, land, [&, kind](BaseEventData&) {
            g_events.push_back(std::string("Land:") + EnumToString(kind));
            if (kind == EventTriggerType::Drag) ++drags;
        });
    }
    Input::Press(1, {500, 250});
    Frame();
    // Each pass moves 15 pixels in a frame of its own. The first step already exceeds the
    // threshold of 10, so all five moved frames count as drags, the last one at x 575.
    for (int i = 1; i <= 5; ++i) {
        Input::Move(1, {500.0f + 15 * i, 250});
        Frame();
    }
    Frame();  // not moved: no drag
    Input::Release(1);
    Frame();
    EXPECT_EQ(drags, 5);
    EXPECT_EQ(g_events.front(), "World:enter");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Land:PointerDown"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Land:PointerUp"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "World:down"), 0) << "taken by the trigger";
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "World:exit"), 1) << "a kind the trigger has no entry for";
}

TEST_F(InputTest, NoEventSystemNoPointerEvents) {
    // The same canvas as in MakeCanvas but without an EventSystem. No object is told about the
    // press, yet the touch is still listed for code that polls.
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    MakeTarget("A", canvas, {100, 100});
    Input::Press(1, {100, 100});
    Frame();
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
