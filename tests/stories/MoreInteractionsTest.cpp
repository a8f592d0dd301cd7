/*
 * Exercises six further interactions through their own handlers: a drag with several targets,
 * cutting, swiping clear, drawing a path, walking to a place, and running with jumps. A SetUp or
 * Make builds the nodes, fills a record whose names match them, and calls Init before
 * EnableInteraction; the tests then move the finger and let time pass. Results are read from the
 * fixture's shared reports list, from transforms and from the handlers' own state. Where the
 * picture is used it is placed first, since nodes hang below it and Setup passes its skeleton on.
 */
#include "tests/stories/InteractionFixture.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "stories/CutInteractionHandler.h"
#include "stories/CutItemHandler.h"
#include "stories/CutObjData.h"
#include "stories/DragMultipleInteractionHandler.h"
#include "stories/DraggableMultipleObjData.h"
#include "stories/MoveInteractionHandler.h"
#include "stories/MoveObjData.h"
#include "stories/PathInteractionHandler.h"
#include "stories/PathObjData.h"
#include "stories/RunAndJumpData.h"
#include "stories/RunAndJumpInteractionHandler.h"
#include "stories/SwipeInteractionHandler.h"
#include "stories/SwipeObjData.h"

#include <algorithm>

using namespace Zentor::Dino;

namespace {

// ---------------------------------------------------------------------------------------------
// Multi-target drag: berries at (0, 0), targets at (-4, 0) and (4, 0).

class DragMultipleTest : public InteractionFixture {
protected:
    // The base SetUp has to come first because it starts the app, and PlacePicture next because
    // skeleton is null until then.
    void SetUp() override {
        InteractionFixture::SetUp();
        PlacePicture();
        engine::GameObject* picture = skeleton->GetGameObject();
        berries = Node("berries", 0, 0, 1, picture);
        Node("berries_start", 0, 0, 0, picture);
        Node("mouth_a", -4, 0, 0, picture);
        Node("mouth_b", 4, 0, 0, picture);
        DraggableMultipleObjData record;
        record.InteractableObjName = "berries";
        record.DraggableStartLocName = "berries_start";
        // Three names share two action ids because "missing" has no node. The ids pair up with the
        // targets that are found: mouth_a leads to 7 and mouth_b to 8, although mouth_b is third
        // in the list.
        record.DraggableEndLocNames = {"mouth_a", "missing", "mouth_b"};
        record.DraggableEndActionIds = {7, 8};
        record.MinDragCloseDistance = 0.5f;
        record.SnapBackOnIncorrect = true;
        record.ResetPositonAfterInteraction = true;
        record.CorrectWeightage = 1;
        handler = berries->AddComponent<DragMultipleInteractionHandler>();
        handler->Init(Setup(std::make_shared<DraggableMultipleObjData>(record), InteractionType::DRAG_MULTIPLE));
        handler->EnableInteraction(true, true, nullptr);
    }
    engine::GameObject* berries = nullptr;
    DragMultipleInteractionHandler* handler = nullptr;
};

// The reports are not cleared between steps, so each step lists the whole history so far. The
// failed drop in the middle must leave the last reaction at 7 and must not count as a target
// reached.
TEST_F(DragMultipleTest, EachTargetLeadsToItsReactionAndAllReachedOnlyAfterTheLast) {
    struct Step {
        engine::Vector2 dropAt;
        std::vector<bool> reports;
        int reaction;
        bool allReached;
    };
    // Missing target names are left out of the numbering.
    const Step steps[] = {{{-4, 0.2f}, {true}, 7, false},
                          {{0, 3}, {true, false}, 7, false},  // away from both: a failure, back to the start
                          {{4, 0}, {true, false, true}, 8, true}};
    for (const Step& step : steps) {
        // Switched on again for each step, as a landing ends the interaction. The press is at (0,
        // 0) each time, so the berries must have left mouth_a by then.
        handler->EnableInteraction(true, true, nullptr);
        Finger({{0, 0}, step.dropAt});
        StepSeconds(1);
        std::vector<bool> got;
        for (const Report& r : reports) got.push_back(r.success);
        EXPECT_EQ(got, step.reports);
        EXPECT_EQ(handler->ReachedNextActionId(), step.reaction);
        EXPECT_EQ(handler->AllEndPositionReached(), step.allReached);
    }
    // Snapped back from the failure; the last landing leaves it on its target.
    EXPECT_NEAR(At(berries).x, 4, 0.01f);
    // No frame is stepped between this call and the check, so the berries must be back at once and
    // not by a glide.
    handler->ResetToStart(false);
    EXPECT_NEAR(At(berries).x, 0, 0.01f);
}

TEST_F(DragMultipleTest, PausedAndOutOfBoundsFingersMoveNothingOntoATarget) {
    Pause(true);
    Finger({{0, 0}, {-4, 0}});
    StepSeconds(1);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(At(berries).x, 0, 0.01f);
    Pause(false);
    // Beyond the right edge the finger is held inside the screen: far from both targets.
    Finger({{0, 0}, {0, -20}});
    // The finger went straight down, so x stays 0 and both targets are 4 away on that axis,
    // against a closeness of 0.5.
    StepSeconds(1);
    // One report in total: the paused drag before this must not have left a late one behind.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
}

// ---------------------------------------------------------------------------------------------
// Cut: a beetle at (0, -3), three vines at (-4, 2), (0, 2) and (4, 2).

class CutTest : public InteractionFixture {
protected:
    // Three vines are placed whatever a_iPieces says; that number only goes into the record.
    // a_fNeeded is how many cuts succeed and a_fTime the limit in seconds. The vines are appended
    // to pieces, so call this once per test.
    CutInteractionHandler* Make(int a_iPieces, float a_fNeeded, float a_fTime = 10) {
        PlacePicture();
        engine::GameObject* picture = skeleton->GetGameObject();
        tool = Node("beetle", 0, -3, 1, picture);
        // The vines are named cut_item_01 to cut_item_03 and stand at x -4, 0 and 4. The record
        // carries only their number, so the names have to keep this pattern.
        for (int i = 0; i < 3; ++i) pieces.push_back(Node("cut_item_0" + std::to_string(i + 1), -4.0f + 4.0f * i, 2, 0, picture));
        meter = Node("meter", 0, 0)->AddComponent<engine::Slider>();
        CutObjData record;
        record.InteractableObjName = "beetle";
        record.NoOfItemsToCut = a_iPieces;
        record.CorrectWeightage = a_fNeeded;
        record.MinCutCloseDistance = 1;
        record.SuccessTime = a_fTime;
        record.HideOnSuccess = true;
        auto* handler = tool->AddComponent<CutInteractionHandler>();
        InteractionHandlerSetup setup = Setup(std::make_shared<CutObjData>(record), InteractionType::CUT);
        setup.dinoMeter = engine::Ref<engine::Slider>(meter);
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
        return handler;
    }
    // The test adds no CutItemHandler itself, so ask only about vines that the handler has set up;
    // otherwise there is no component to read.
    bool Cut(int a_iPiece) const { return pieces[a_iPiece]->GetComponent<CutItemHandler>()->isCut; }
    engine::GameObject* tool = nullptr;
    std::vector<engine::GameObject*> pieces;
    engine::Slider* meter = nullptr;
};

// Two cuts of three are enough. The stroke passes the first vine and ends on the second, 4 units
// short of the third, which must stay uncut.
TEST_F(CutTest, EnoughPiecesInTimeSucceedAndTheRestStay) {
    CutInteractionHandler* handler = Make(3, 2);
    // The meter's range is the time limit, here the default 10 of Make.
    EXPECT_FLOAT_EQ(meter->MaxValue(), 10);
    Finger({{0, -3}, {-4, 2}, {0, 2}});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_TRUE(Cut(0) && Cut(1));
    EXPECT_FALSE(Cut(2));
    EXPECT_FALSE(handler->IsInteractable());
    EXPECT_FALSE(meter->GetGameObject()->ActiveSelf());
    // A cut piece flies to its place 30 units above.
    StepSeconds(2.5);
    EXPECT_NEAR(At(pieces[0]).y, 32, 0.01f);
}

// All three vines are needed within 2 seconds. Neither finger cuts one, so the only report must be
// the failure when the time is up.
TEST_F(CutTest, TheTimeRunningOutFailsAndAPauseOrAMissFingerCutsNothing) {
    Make(3, 3, 2);
    Pause(true);
    Finger({{0, -3}, {-4, 2}});
    EXPECT_FALSE(Cut(0));
    Pause(false);
    // Just beyond the closeness on one axis does not cut.
    Finger({{0, -3}, {-2.95f, 2}});
    // The finger stopped at x -2.95, which is 1.05 from the vine at -4 and just over the closeness
    // of 1, though its y matches exactly.
    EXPECT_FALSE(Cut(0));
    // Longer than the 2 second limit, so the time is sure to run out even if none of it had passed
    // before.
    StepSeconds(2.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
    EXPECT_FLOAT_EQ(meter->Value(), meter->MaxValue());
}

// With nothing to cut, a tap on the tool itself is the whole task. The tool stands at (0, -3), and
// HideOnSuccess shows as a scale of zero.
TEST_F(CutTest, WithoutPiecesOneTapCompletesAndHidesTheTool) {
    Make(0, 1);
    Tap(0, -3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_EQ(tool->GetTransform()->LocalScale(), engine::Vector3::Zero());
}

// ---------------------------------------------------------------------------------------------
// Swipe-clear: an area at (0, 0) with four pieces across it.

class SwipeTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        // The template is registered before the handler is built, under the name that the record
        // gives as its particle effect.
        resources->files["StoryUIElements/test-dust.template.json"] = R"({"name": "test-dust"})";
        area = Node("mud_area", 0, 0, 0);
        auto* touch = area->AddComponent<engine::PolygonCollider2D>();
        // Wider than it is high, so it is built by hand: Node only makes squares.
        touch->SetPoints({{-5, -1}, {5, -1}, {5, 1}, {-5, 1}});
        // The pieces stand at x -3, -1, 1 and 3 and reach 0.5 each way. That leaves x -4.5 free
        // for a press that hits the area but no piece.
        for (int i = 0; i < 4; ++i) pieces.push_back(Node("mud_0" + std::to_string(i + 1), -3.0f + 2.0f * i, 0, 1, area));
        brush = Node("brush", 0, 4);
        SwipeObjData record;
        record.InteractableObjName = "mud_area";
        record.ParticleEffectName = "test-dust";
        record.SwipeBrushName = "brush";
        record.HideBrushWhenNotInUse = true;
        // Three of the four pieces are enough, so a test can tell "enough" from "all".
        record.CorrectWeightage = 3;
        handler = area->AddComponent<SwipeInteractionHandler>();
        InteractionHandlerSetup setup = Setup(std::make_shared<SwipeObjData>(record), InteractionType::SWIPE);
        setup.brushNode = engine::Ref<engine::Transform>(brush->GetTransform());
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
    }
    int Cleared() const {
        int n = 0;
        // A cleared piece is one scaled to zero; the comparison adds 1 for each of them and 0 for
        // the others.
        for (engine::GameObject* piece : pieces) n += piece->GetTransform()->LocalScale() == engine::Vector3::Zero();
        return n;
    }
    engine::GameObject* area = nullptr;
    engine::GameObject* brush = nullptr;
    std::vector<engine::GameObject*> pieces;
    SwipeInteractionHandler* handler = nullptr;
};

TEST_F(SwipeTest, RubbingFromAPressInTheAreaClearsUntilEnough) {
    EXPECT_EQ(brush->GetTransform()->LocalScale(), engine::Vector3::Zero());
    // Pressed in the area beside the pieces, rubbed over two, released: the count is kept.
    Finger({{-4.5f, 0}, {-1, 0}});
    // The rub runs from x -4.5 to -1, over the piece at -3 and onto the one at -1.
    EXPECT_EQ(Cleared(), 2);
    EXPECT_TRUE(reports.empty());
    Finger({{-4.5f, 0}, {1, 0}});
    // The second rub crosses the two cleared pieces again before it reaches the one at x 1. Only
    // that one may add to the count, which goes from two to the three needed.
    EXPECT_EQ(Cleared(), 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_FALSE(handler->IsInteractable());
    // This flag is read from the class and not from one handler, so a value left on would carry
    // over to the next swipe.
    EXPECT_FALSE(SwipeInteractionHandler::StartCleaning());
    // The brush followed the finger 2.5 above it, in front of the picture, and hides again.
    EXPECT_EQ(brush->GetTransform()->LocalScale(), engine::Vector3::Zero());
    EXPECT_NEAR(brush->GetTransform()->Position().y, 2.5f, 0.05f);
    EXPECT_FLOAT_EQ(brush->GetTransform()->Position().z, 0);
}

// The paused stroke crosses all four pieces from a valid press. The second presses at y 3, above
// the area's top edge at y 1, and then rubs the same way, so only where the press began keeps the
// pieces.
TEST_F(SwipeTest, PausedOrWithoutAPressInTheAreaNothingIsCleared) {
    Pause(true);
    Finger({{-4.5f, 0}, {3, 0}});
    EXPECT_EQ(Cleared(), 0);
    Pause(false);
    // Pressed outside the area: the rub over the pieces clears nothing.
    Finger({{-4.5f, 3}, {-4.5f, 0}, {3, 0}});
    EXPECT_EQ(Cleared(), 0);
    EXPECT_TRUE(reports.empty());
}

// ---------------------------------------------------------------------------------------------
// Draw path: start at (-5, 0), end at (5, 0), a crocodile at (0, 3).

class PathTest : public InteractionFixture {
protected:
    // The areas of start, end and crocodile are 2 wide and lie below river_path, which has none of
    // its own. The handler sits on the start node, while the record names the root.
    void SetUp() override {
        InteractionFixture::SetUp();
        resources->files["StoryUIElements/test-trail.template.json"] = R"({"name": "test-trail"})";
        engine::GameObject* root = Node("river_path", 0, 0);
        start = Node("path_start", -5, 0, 2, root);
        Node("path_end", 5, 0, 2, root);
        Node("croc", 0, 3, 2, root);
        PathObjData record;
        record.InteractableObjName = "river_path";
        record.PathStartLocName = "path_start";
        record.PathEndLocName = "path_end";
        record.ObstacleNames = {"croc"};
        record.ParticleEffectName = "test-trail";
        record.ShowDrawPath = true;
        record.CorrectWeightage = 1;
        handler = start->AddComponent<PathInteractionHandler>();
        InteractionHandlerSetup setup = Setup(std::make_shared<PathObjData>(record), InteractionType::DRAW_PATH);
        setup.pathRoot = engine::Ref<engine::Transform>(root->GetTransform());
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
    }
    engine::GameObject* start = nullptr;
    PathInteractionHandler* handler = nullptr;
};

struct PathCase {
    const char* name;
    std::vector<engine::Vector2> finger;
    bool paused;
    size_t reports;
};

class PathCases : public PathTest, public testing::WithParamInterface<PathCase> {};

// Whatever the outcome, the stroke must be over once the finger is up: the class-wide drawing flag
// is down and the brush is gone.
TEST_P(PathCases, OnlyAStrokeFromTheStartIntoTheEndCompletes) {
    const PathCase& c = GetParam();
    Pause(c.paused);
    Finger(c.finger);
    EXPECT_EQ(reports.size(), c.reports);
    EXPECT_FALSE(PathInteractionHandler::StartDrawing());
    EXPECT_EQ(handler->pathBrush.Get(), nullptr);
}

// In the obstacle case the stroke does reach the end, but only after crossing the crocodile at (0,
// 3). The press at (-5, -3) is 2 below the lower edge of the start area, so ending in the right
// place does not help.
INSTANTIATE_TEST_SUITE_P(
    Path, PathCases,
    testing::Values(PathCase{"Solved", {{-5, 0}, {0, 0}, {5, 0}}, false, 1},
                    // The crocodile ends the stroke: going on to the end draws nothing.
                    PathCase{"NotSolvedObstacleEndsTheStroke", {{-5, 0}, {0, 3}, {5, 0}}, false, 0},
                    PathCase{"NotSolvedPressedElsewhere", {{-5, -3}, {5, 0}}, false, 0},
                    PathCase{"OutOfBoundsFingerGoesNowhere", {{-5, 0}, {-5, -20}}, false, 0},
                    PathCase{"PausedDrawsNothing", {{-5, 0}, {0, 0}, {5, 0}}, true, 0}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Move: Tri at (-6, -2) walks on a floor from x -10 to 10 to her place at (0, -2).

class MoveTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        PlacePicture();
        engine::GameObject* picture = skeleton->GetGameObject();
        tri = Node("tri", -6, -2, 1.5f, picture);
        engine::GameObject* floor = Node("floor", 0, -2, 0, picture);
        // The floor's area is only a boundary: switched off, it takes no touch.
        auto* bounds = floor->AddComponent<engine::PolygonCollider2D>();
        // These points are relative to the floor at (0, -2), so in the world the floor runs from y
        // -3 to -1.
        bounds->SetPoints({{-10, -1}, {10, -1}, {10, 1}, {-10, 1}});
        bounds->SetEnabled(false);
        engine::GameObject* home = Node("tri_home", 0, -2, 0, picture);
        MoveObjData record;
        record.InteractableObjName = "tri";
        record.MoveEndLocName = "tri_home";
        record.BGObjName = "floor";
        record.MinMoveCloseDistance = 0.5f;
        record.MoveSpeed = 4;
        record.CorrectWeightage = 1;
        handler = tri->AddComponent<MoveInteractionHandler>();
        InteractionHandlerSetup setup = Setup(std::make_shared<MoveObjData>(record), InteractionType::MOVE);
        setup.endNode = engine::Ref<engine::Transform>(home->GetTransform());
        handler->Init(std::move(setup));
        handler->EnableInteraction(true, false, nullptr);
        camera = DinoStoryManager::Instance.Get()->mainCamera.Get()->GetTransform();
    }
    engine::GameObject* tri = nullptr;
    MoveInteractionHandler* handler = nullptr;
    engine::Transform* camera = nullptr;
};

// The finger goes to x 1, beyond her place at 0, so the chase itself leads her through the
// closeness of 0.5 and the glide sets the exact spot.
TEST_F(MoveTest, TriChasesThePointGlidesOntoHerPlaceAndTheCameraComesHome) {
    // Copied before the finger moves, because the camera follows her; the closing check compares
    // exactly, so the camera must return to this very position.
    const engine::Vector3 cameraHome = camera->Position();
    // A short flick: she keeps chasing the last point after the release.
    Finger({{-6, -2}, {1, -2}}, true, 2);
    StepSeconds(1);
    // After one second she is still on her way over the 6 units from -6 to 0: the camera has moved
    // along but nothing is reported.
    EXPECT_GT(camera->Position().x, cameraHome.x);
    EXPECT_TRUE(reports.empty());
    StepSeconds(2.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_NEAR(At(tri).x, 0, 0.01f);
    EXPECT_EQ(camera->Position(), cameraHome);
    EXPECT_FALSE(handler->IsInteractable());
}

TEST_F(MoveTest, AStepOutOfTheFloorIsRefusedAndAPauseFreezesTheChase) {
    // The point lies 5 above her and outside the floor, so she may climb towards it only up to the
    // edge.
    Finger({{-6, -2}, {-6, 3}}, true, 2);
    StepSeconds(1);
    const std::vector<std::string> warnings = Warnings();
    // More than one warning is expected because she keeps chasing after the release, so the
    // refused step is tried again.
    EXPECT_GT(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& a_strLine) { return a_strLine.starts_with("Point outside movement bounds : "); }),
              1);
    // The upper edge of the floor is at -2 + 1 = -1.
    EXPECT_LE(At(tri).y, -1.0f);
    EXPECT_TRUE(reports.empty());

    // Pressed where she stands now, as the first chase may have moved her. The new point is on the
    // floor, so without the pause she would have somewhere to go.
    Finger({{At(tri).x, At(tri).y}, {-3, -2}}, true, 2);
    Pause(true);
    // Read only after the pause is set, so steps made while the finger was moving do not count.
    const float x = At(tri).x;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(At(tri).x, x);
    EXPECT_TRUE(reports.empty());
}

// ---------------------------------------------------------------------------------------------
// Run and jump, the catch form: the test picture's 3 s "spin_LOOP" loops on track 0.

class RunAndJumpTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        resources->Clip("StorySFXClips/jump_splash", 0.5f);
        PlacePicture();
        runner = Node("runner", 0, 0, 2, skeleton->GetGameObject());
        RunAndJumpData record;
        record.InteractableObjName = "runner";
        record.StartAnim = "spin_LOOP";
        record.NormalJumpAnimName = "short";
        record.CorrectWeightage = 1;
        handler = runner->AddComponent<RunAndJumpInteractionHandler>();
        handler->Init(Setup(std::make_shared<RunAndJumpData>(record), InteractionType::RUN_AND_JUMP));
        handler->EnableInteraction(true, false, nullptr);
        // LoopTime needs an animation on track 0, so a frame runs before a test asks for it.
        StepFrames(1);
    }
    float LoopTime() const { return skeleton->AnimationState()->GetCurrent(0)->AnimationTime(); }
    // Waits for the loop to come within 0.1 s after the wanted time, if need be on its next pass.
    // If the wait fails, the assertion leaves only this helper: the tap is skipped and the calling
    // test goes on.
    void TapAtLoopTime(float a_fTime) {
        ASSERT_TRUE(StepUntil([&] { return LoopTime() >= a_fTime && LoopTime() < a_fTime + 0.1f; }, 400));
        Tap(0, 0);
    }
    engine::GameObject* runner = nullptr;
    RunAndJumpInteractionHandler* handler = nullptr;
};

// A tap at 0.3 s of the loop is outside the window, one at 1.0 s inside. The miss plays its jump
// on track 1, over the loop that carries on on track 0, and can be followed by another try.
TEST_F(RunAndJumpTest, ATapOutsideTheWindowJumpsAndOneInsideEndsTheStep) {
    EXPECT_TRUE(handler->jumpToCatch);
    TapAtLoopTime(0.3f);
    EXPECT_TRUE(reports.empty());
    ASSERT_NE(skeleton->AnimationState()->GetCurrent(1), nullptr);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(1)->AnimationName(), "short");
    // The jump lasts 0.5 s, so after a second track 1 must be empty again.
    StepSeconds(1);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(1), nullptr);

    Pause(true);
    // The loop still gets to 1.0 s here, so a pause blocks the tap without stopping the animation.
    // The same moment is tapped again below without the pause and succeeds.
    TapAtLoopTime(1.0f);
    EXPECT_TRUE(reports.empty());
    Pause(false);
    TapAtLoopTime(1.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_FALSE(handler->IsInteractable());
}

}  // namespace

namespace {

// The rounds form: a 0.5 s run-up, then the 3 s interaction animation of each round.
class RunAndJumpRoundsTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        // Only the sound of a clean jump is supplied. The one for a stumble is left out on
        // purpose, as the test recognises the stumble by the warning about it.
        resources->Clip("StorySFXClips/correct_item", 0.5f);
        PlacePicture();
        engine::GameObject* runner = Node("runner", 0, 0, 2, skeleton->GetGameObject());
        RunAndJumpData record;
        record.InteractableObjName = "runner";
        record.StartAnim = "short";
        record.NormalJumpAnimName = "short";
        // Two entries in each list make two rounds. "wave" marks a clean jump and "idle_loop" a
        // stumble, so the animation playing tells which way a round went.
        record.InteractionAnimsList = {"spin_LOOP", "spin_LOOP"};
        record.SuccessJumpAnimsList = {"wave", "wave"};
        record.FailJumpAnimsList = {"idle_loop", "idle_loop"};
        record.CorrectWeightage = 1;
        handler = runner->AddComponent<RunAndJumpInteractionHandler>();
        handler->Init(Setup(std::make_shared<RunAndJumpData>(record), InteractionType::RUN_AND_JUMP));
        handler->EnableInteraction(true, false, nullptr);
    }
    // An empty track gives an empty name, so a comparison fails with a readable message and does
    // not read through null.
    std::string Playing() const {
        auto current = skeleton->AnimationState()->GetCurrent(0);
        return current != nullptr ? current->AnimationName() : "";
    }
    RunAndJumpInteractionHandler* handler = nullptr;
};

TEST_F(RunAndJumpRoundsTest, ATimelyTapJumpsCleanlyNoTapStumblesAndTheLastRoundSucceeds) {
    // Round one: a tap 1.2 s into the interaction animation is a clean jump.
    ASSERT_TRUE(StepUntil([&] {
        auto current = skeleton->AnimationState()->GetCurrent(0);
        return current != nullptr && current->AnimationName() == "spin_LOOP" && current->AnimationTime() >= 1.2f;
    }, 600));
    Tap(0, 0);
    // Checked right after the tap: in this form the jump takes over track 0, where the catch form
    // plays it on track 1.
    EXPECT_EQ(Playing(), "wave");
    EXPECT_TRUE(handler->madeAJump);
    EXPECT_TRUE(reports.empty());
    // Round two without a tap: the runner stumbles, and when the rounds are over the step succeeds.
    ASSERT_TRUE(StepUntil([&] { return !reports.empty(); }, 2000));
    EXPECT_TRUE(reports[0].success);
    // Set by the jump of round one, the flag must be down again after a round without a tap.
    EXPECT_FALSE(handler->madeAJump);
    const std::vector<std::string> warnings = Warnings();
    // The full text is compared, so a change to the wording of this warning breaks the test.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "[RunAndJumpInteractionHandler/StartPlayingSFX] : No SFX file found for fileName = ds03_sc14_jay_fall"),
              warnings.end());
}

}  // namespace
