/*
 * Drives one finger over nodes built in code and checks how InteractionHandler answers for its
 * drag, click and rotate kinds. MakeDrag and Make fill a record, pass it through Init and only
 * then switch the handler on; the touch comes after that, with any pause set in between. Outcomes
 * arrive through the callbacks of Setup as entries in the shared reports list, while landing,
 * hiding and turning are read from the node's transform. Glides take time, so tests step the clock
 * before they read a resting place.
 */
#include "tests/stories/InteractionFixture.h"

#include "stories/AffectedObj.h"
#include "stories/ClickableObjData.h"
#include "stories/DraggableObjData.h"
#include "stories/InteractionHandler.h"
#include "stories/RotateObjData.h"

#include <cmath>

using namespace Zentor::Dino;

namespace {

// The record differs from test to test, so the scene is not built in SetUp: the three node
// pointers stay null until MakeDrag has run.
class DragTest : public InteractionFixture {
protected:
    // A leaf starting at (-4, 0) with its target at (4, 0).
    InteractionHandler* MakeDrag(DraggableObjData a_record) {
        // Side 1 gives a touch area reaching 0.5 each way, so a finger path must begin within that
        // distance of (-4, 0) to take hold of the leaf.
        leaf = Node("leaf", -4, 0, 1);
        start = Node("leaf_start", -4, 0);
        target = Node("leaf_target", 4, 0);
        a_record.InteractableObjName = "leaf";
        a_record.CorrectWeightage = 1;
        a_record.SFXOnEnd = "done_sfx";
        // Zero stands for "not chosen" and becomes 0.5, so a closeness of exactly zero cannot be
        // tried through this helper.
        if (a_record.MinDragCloseDistance == 0) a_record.MinDragCloseDistance = 0.5f;
        auto* handler = leaf->AddComponent<InteractionHandler>();
        // The handler gets its own copy of the record; changing the caller's record after this has
        // no effect on it.
        InteractionHandlerSetup setup = Setup(std::make_shared<DraggableObjData>(a_record), InteractionType::DRAG);
        setup.collider = engine::Ref<engine::PolygonCollider2D>(leaf->GetComponent<engine::PolygonCollider2D>());
        setup.startNode = engine::Ref<engine::Transform>(start->GetTransform());
        setup.endNode = engine::Ref<engine::Transform>(target->GetTransform());
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
        return handler;
    }
    engine::GameObject* leaf = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* target = nullptr;
};

// An empty reports list means the finger was ignored, which differs from {false}, a drop that was
// judged and refused.
struct DragCase {
    const char* name;
    std::vector<engine::Vector2> finger;
    bool snapBack;
    bool paused;
    std::vector<bool> reports;   // success flags, in order
    engine::Vector2 endsAt;      // after the glides
};

class DragCases : public DragTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragCases, TheObjectLandsReturnsOrStaysAndReportsOnce) {
    const DragCase& c = GetParam();
    DraggableObjData record;
    record.SnapBackOnIncorrect = c.snapBack;
    InteractionHandler* handler = MakeDrag(record);
    // The pause comes after the handler is switched on, so the case shows a touch being ignored
    // and not a set-up that never happened.
    Pause(c.paused);
    Finger(c.finger);
    StepSeconds(1);
    std::vector<bool> got;
    for (const Report& r : reports) got.push_back(r.success);
    // Comparing the whole list catches a second report for the same drop as well as a missing or
    // wrong one.
    EXPECT_EQ(got, c.reports);
    EXPECT_NEAR(At(leaf).x, c.endsAt.x, 0.05f);
    EXPECT_NEAR(At(leaf).y, c.endsAt.y, 0.05f);
    if (!c.reports.empty() && c.reports.front()) {
        EXPECT_FALSE(handler->IsInteractable());
        EXPECT_FALSE(leaf->GetComponent<engine::PolygonCollider2D>()->Enabled());
    }
}

// "Solved" lets go at (3.8, 0.1), 0.2 and 0.1 from the target and so within the default 0.5;
// ending at (4, 0) proves the glide, as the finger never got there. The drops at (0, 2) are 4 away
// on x and fail.
INSTANTIATE_TEST_SUITE_P(
    Drag, DragCases,
    testing::Values(
        // Carried close to the target it glides onto it while still held.
        DragCase{"Solved", {{-4, 0}, {3.8f, 0.1f}}, false, false, {true}, {4, 0}},
        DragCase{"NotSolvedSnapsBack", {{-4, 0}, {0, 2}}, true, false, {false}, {-4, 0}},
        DragCase{"NotSolvedStaysWhereDropped", {{-4, 0}, {0, 2}}, false, false, {false}, {0, 2}},
        // Past the top of the screen the finger counts as 50 pixels inside it (5.4 - 0.5).
        DragCase{"OutOfBoundsHeldInsideTheScreen", {{-4, 0}, {-4, 9}}, false, false, {false}, {-4, 4.9f}},
        DragCase{"PausedIgnoresTheFinger", {{-4, 0}, {4, 0}}, true, true, {}, {-4, 0}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// With a closeness of 1, (3.1, 1.0) is 0.9 and 1.0 away and fails because y is not below the
// limit. (3.1, 0.99) lands although its straight-line distance is about 1.34, so the axes are
// judged one by one.
TEST_F(DragTest, ClosenessIsPerAxisAndStrict) {
    DraggableObjData record;
    record.MinDragCloseDistance = 1;
    InteractionHandler* handler = MakeDrag(record);
    struct Case {
        engine::Vector2 at;
        bool lands;
    };
    // Both rounds press at (-4, 0), so the second one relies on the leaf being back at its start
    // after the failed drop of the first.
    for (const Case& c : {Case{{3.1f, 1.0f}, false}, Case{{3.1f, 0.99f}, true}}) {
        reports.clear();
        handler->EnableInteraction(true, false, nullptr);
        Finger({{-4, 0}, c.at});
        StepSeconds(1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].success, c.lands) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(DragTest, VerticalKeepsXWhileCarriedAndOnlyBetweenHoldsTheSlab) {
    DraggableObjData record;
    record.Direction = DragDirection::VERTICAL;
    MakeDrag(record);
    // The finger stays down so that the position is read during the carry, before a drop can move
    // the leaf.
    Finger({{-4, 0}, {0, 2}}, false);
    EXPECT_NEAR(At(leaf).x, -4, 0.01f);
    EXPECT_NEAR(At(leaf).y, 2, 0.05f);
    engine::Input::Release(0);
    StepFrames(1);

    // Inside means between the two planes that cross the line at its ends, however far off the
    // line: (2, 3) counts. Points on an end plane, such as (4, 1) or the first end itself, do not.
    EXPECT_TRUE(InteractionHandler::IsBetweenPoints({0, 0, 0}, {4, 0, 0}, {2, 3, 0}));
    EXPECT_FALSE(InteractionHandler::IsBetweenPoints({0, 0, 0}, {4, 0, 0}, {4, 1, 0}));
    EXPECT_FALSE(InteractionHandler::IsBetweenPoints({0, 0, 0}, {4, 0, 0}, {5, 0, 0}));
    EXPECT_FALSE(InteractionHandler::IsBetweenPoints({0, 0, 0}, {4, 0, 0}, {0, 0, 0}));
}

TEST_F(DragTest, ARecordWithNoNextActionLandsSilentlyAndHideOnSuccessHidesIt) {
    DraggableObjData record;
    record.NextActionId = -1;
    record.HideOnSuccess = true;
    InteractionHandler* handler = MakeDrag(record);
    Finger({{-4, 0}, {4, 0}});
    StepSeconds(1);
    // Landing without a next action still switches the handler off, so an empty list here does not
    // mean that the drag failed.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(handler->IsInteractable());
    EXPECT_EQ(leaf->GetTransform()->LocalScale(), engine::Vector3::Zero());
}

TEST_F(DragTest, AffectedNodesGoToTheirEndWhenTheObjectLands) {
    // Affected nodes are found below the picture.
    PlacePicture();
    // The picture has to be placed first: skeleton is null before that, and both this parent and
    // the set-up made in MakeDrag use it.
    engine::GameObject* gate = Node("gate", 0, 3, 0, skeleton->GetGameObject());
    Node("gate_open", 2, 3, 0, skeleton->GetGameObject());
    DraggableObjData record;
    record.AffectedObjData = {AffectedObjectData{"gate", "", "gate_open", false, false}};
    MakeDrag(record);
    Finger({{-4, 0}, {4, 0}});
    StepSeconds(1);
    EXPECT_NEAR(At(gate).x, 2, 0.01f);
}

class ClickRotateTest : public InteractionFixture {
protected:
    // Templated on the record type so that make_shared keeps the full derived record, which Setup
    // then holds through a pointer to its base.
    template <class R>
    InteractionHandler* Make(const std::string& a_strName, R a_record, InteractionType a_eKind) {
        // Side 2 reaches 1 each way, which keeps the circle of radius 0.8 used by Turn inside the
        // touch area.
        node = Node(a_strName, 0, 0, 2);
        a_record.InteractableObjName = a_strName;
        a_record.CorrectWeightage = 1;
        auto* handler = node->AddComponent<InteractionHandler>();
        InteractionHandlerSetup setup = Setup(std::make_shared<R>(a_record), a_eKind);
        setup.collider = engine::Ref<engine::PolygonCollider2D>(node->GetComponent<engine::PolygonCollider2D>());
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
        return handler;
    }
    // Drags round the object's centre on a circle inside its touch area, from one angle to another.
    void Turn(float a_fFrom, float a_fTo, int a_iSteps) {
        std::vector<engine::Vector2> points;
        // Both ends are included, so a_iSteps gives one more point than steps; it must be above
        // zero, as it is also the divisor.
        for (int i = 0; i <= a_iSteps; ++i) {
            const float a = (a_fFrom + (a_fTo - a_fFrom) * static_cast<float>(i) / static_cast<float>(a_iSteps)) * 3.14159265f / 180;
            points.push_back({0.8f * std::cos(a), 0.8f * std::sin(a)});
        }
        // One frame per stretch makes every step arrive whole. The default of six would split a 90
        // degree step into smaller moves, and the refusal of big steps would go untested.
        Finger(points, true, 1);
        StepSeconds(0.5);
    }
    // Read within one turn, so a clockwise quarter shows as 270 and not as -90.
    float Angle() const { return InteractionHandler::GetClampedAngle(node->GetTransform()->EulerAngles().z); }
    engine::GameObject* node = nullptr;
};

struct ClickCase {
    const char* name;
    int nextActionId;
    bool paused;
    size_t reports;
    bool stillOn;
};

class ClickCases : public ClickRotateTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCases, OneTapPerSwitchOn) {
    const ClickCase& c = GetParam();
    ClickableObjData record;
    record.NextActionId = c.nextActionId;
    record.HideOnClick = true;
    InteractionHandler* handler = Make("sun", record, InteractionType::CLICK);
    Pause(c.paused);
    // The second tap shows that the first one switched the object off: a solved case must give one
    // report, not two.
    Tap(0, 0);
    Tap(0, 0);
    EXPECT_EQ(reports.size(), c.reports);
    EXPECT_EQ(handler->IsInteractable(), c.stillOn);
    // HideOnClick is set in all the cases, so the object must be hidden exactly when it has been
    // switched off.
    EXPECT_EQ(node->GetTransform()->LocalScale() == engine::Vector3::Zero(), !c.stillOn);
}

INSTANTIATE_TEST_SUITE_P(Click, ClickCases,
                         testing::Values(ClickCase{"Solved", 3, false, 1, false},
                                         ClickCase{"NoNextActionSwitchesOffUnheard", -1, false, 0, false},
                                         ClickCase{"PausedIgnoresTheTap", 3, true, 0, true}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ClickRotateTest, ClickOffTheObjectDoesNothing) {
    ClickableObjData record;
    Make("sun", record, InteractionType::CLICK);
    Tap(5, 3);
    EXPECT_TRUE(reports.empty());
}

struct RotateCase {
    const char* name;
    bool clockWise;
    float from, to;
    int steps;
    bool paused;
    size_t reports;
    float angle;  // where it rests
};

class RotateCases : public ClickRotateTest, public testing::WithParamInterface<RotateCase> {};

// The finger turns 120 degrees but 90 completes the record, so the object must rest at 90 and not
// follow the finger to the end.
TEST_P(RotateCases, CountsOnlyTheWantedDirectionAndSettlesAtTheCompletedAngle) {
    const RotateCase& c = GetParam();
    RotateObjData record;
    record.ClockWise = c.clockWise;
    record.MinRotateDistance = 90;
    Make("arrow", record, InteractionType::ROTATE);
    Pause(c.paused);
    Turn(c.from, c.to, c.steps);
    EXPECT_EQ(reports.size(), c.reports);
    EXPECT_NEAR(Angle(), c.angle, 0.5f);
}

// 120 degrees in 24 steps is 5 a frame and is accepted; 180 in 2 is 90 a frame and is refused.
// Rising angles run counter-clockwise, which is the wrong way for the clockwise record.
INSTANTIATE_TEST_SUITE_P(
    Rotate, RotateCases,
    testing::Values(RotateCase{"SolvedCounterClockwise", false, 0, 120, 24, false, 1, 90},
                    RotateCase{"NotSolvedWrongWayNeverTurns", true, 0, 120, 24, false, 0, 0},
                    // Every step of 60 degrees or more is set back.
                    RotateCase{"NotSolvedBigStepsAreRefused", false, 0, 180, 2, false, 0, 0},
                    RotateCase{"PausedIgnoresTheFinger", false, 0, 120, 24, true, 0, 0}),
    [](const testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.name); });

// A full turn gives 0 and not 360, so the upper end lies outside the range.
TEST(RotateAngles, ClampedIntoOneTurn) {
    for (auto [in, out] : {std::pair{370.0f, 10.0f}, {-10.0f, 350.0f}, {720.0f, 0.0f}, {360.0f, 0.0f}, {90.0f, 90.0f}}) {
        EXPECT_NEAR(InteractionHandler::GetClampedAngle(in), out, 1e-3f) << in;
    }
}

// No finger is used: switching off alone moves the object to its finished angle, 360 - 90 = 270
// for a clockwise record, and that must not count as the child's success.
TEST_F(ClickRotateTest, SwitchingARotateOffSettlesItAtItsCompletedAngle) {
    RotateObjData record;
    record.ClockWise = true;
    record.MinRotateDistance = 90;
    InteractionHandler* handler = Make("arrow", record, InteractionType::ROTATE);
    handler->EnableInteraction(false, false, nullptr);
    StepFrames(3);
    EXPECT_NEAR(Angle(), 270, 0.5f);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
