/*
 * Plays small hand-built scenes through the running app and checks how the scene view sets up
 * interactive objects and judges their reports. Most tests build a scene around one interaction,
 * play it until the hint button shows, then either let a test handler report success or call the
 * scene view's end methods directly. The outcome is read from the current action id, the summed
 * weights, the remembered success action, the scene branch and the analytics counters. These live
 * in the view and the stories state, so a test that plays several scenes carries them from one to
 * the next.
 */
#include "tests/stories/StoryFixture.h"

#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Slider.h"
#include "stories/DinoStoryStatsData.h"
#include "stories/DragMultipleInteractionHandler.h"
#include "stories/InteractionHandler.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// SetUp registers TestInteractionHandler for these kinds. The tests reach handlers through
// HandlerOn, which hands back that type, so a kind that a new test opens and looks up this way
// belongs in this list.
constexpr SceneAction kInteractionKinds[] = {SceneAction::DRAG,     SceneAction::CLICK,     SceneAction::ROTATE,
                                             SceneAction::SWIPE,    SceneAction::DRAW_PATH, SceneAction::MOVE,
                                             SceneAction::RUN_AND_JUMP, SceneAction::DRAG_MULTIPLE, SceneAction::CUT};

// Boots the app for each test and brings the state to the point where a story has been chosen but
// no scene is playing. The helpers then build scenes with known ids, so the tests can name the
// expected action by number.
class SceneViewTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
        // After the boot, which resets the registry as a fresh run has it.
        if (registerKinds) {
            for (SceneAction kind : kInteractionKinds) SceneActionView::RegisterHandlerKind<TestInteractionHandler>(kind);
        }
        // The story's own entries in the per-story lists, as choosing it makes them.
        DinoStoryModeAnalytics& record = storiesState->StoryModeAnalytics;
        // Tests read these lists with back(), which is undefined on an empty vector. Starting each
        // with one 0 also means that a later value of 1 stands for exactly one counted
        // interaction.
        for (std::vector<int>* counts : {&record.ListOfNumberOfInteractionsShown, &record.ListOfNumberOfWrongInteractions,
                                         &record.ListOfNumberOfInteractionsSolved, &record.ListOfNumberOfInteractionsSkipped}) {
            counts->push_back(0);
        }
        // The "test_stats" name matters later: the drag weight test looks up the completed
        // interactions under that same key.
        View()->currStoryLoadData = StoryLoadData{"test", 7, true, "test_stats", {}, "", engine::Color::Black(), ""};
    }

    // Derives the node names from the object's: substr(4) cuts "obj_", so "obj_a" gives "start_a"
    // and "end_a". A name shorter than four characters makes substr throw std::out_of_range. Tests
    // that need a missing node overwrite the name afterwards.
    static DraggableObjData Drag(const std::string& a_strObject, float a_fWeight, int a_iNext, int a_iSuccessNext) {
        DraggableObjData drag;
        drag.InteractableObjName = a_strObject;
        drag.DraggableStartLocName = "start_" + a_strObject.substr(4);
        drag.DraggableEndLocName = "end_" + a_strObject.substr(4);
        drag.CorrectWeightage = a_fWeight;
        drag.NextActionId = a_iNext;
        drag.SuccessNextActionId = a_iSuccessNext;
        return drag;
    }

    // A scene whose first action is an interaction of the kind; actions 2 to 5 are NEXT.
    std::shared_ptr<SceneActionData> InteractionScene(SceneAction a_eKind) {
        // The interaction gets id 1, so a test that still finds CurrActionId() at 1 after a report
        // knows that the story has not moved on.
        ActionData open = Action(1, a_eKind, 9, "short");
        open.IsMainAction = true;
        // The skip test expects this id back. It differs from the success ids used with drags
        // (mostly 3), so a skip cannot be mistaken for a success.
        open.SkipNextActionId = 4;
        // Ids count from 1 but the vector counts from 0, so a test that replaces action 2 writes
        // to ActionDatas[1].
        return Scene(1, {open, Action(2, SceneAction::NEXT, 9, "wave"), Action(3, SceneAction::NEXT, 9, "wave"),
                         Action(4, SceneAction::NEXT, 9, "wave"), Action(5, SceneAction::NEXT, 9, "wave")});
    }

    // Plays the scene and steps to its interaction being open.
    void OpenInteraction(const std::shared_ptr<SceneActionData>& a_refScene) {
        // PlayStory only starts the scene. Handlers are looked up after the wait below, since some
        // kinds get theirs only when the interaction is switched on.
        PlayStory(a_refScene);
        // The active hint button is the sign that the interaction is open; the wait gives up after
        // 200 steps. A fatal assertion in a helper returns from the helper alone, so the calling
        // test runs on after a failure here.
        ASSERT_TRUE(StepUntil([this] { return PlayScreen()->hintStoryBtn.Get()->GetGameObject()->ActiveSelf(); }, 200));
    }

    // Returns a reference to the live record, so each call sees the counts as they stand at that
    // moment.
    const DinoStoryModeAnalytics& Record() const { return storiesState->StoryModeAnalytics; }

    // Read once, inside SetUp. A derived fixture has to change it before calling this class's
    // SetUp, or the test handlers are registered anyway.
    bool registerKinds = true;
};

// Builds a tree with repeated names, so that the order of the search decides which node is
// returned, then covers names that exist only as bones.
TEST_F(SceneViewTest, NodesAreFoundBreadthFirstFromTheRootAndMadeForBonesByName) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "wave")}));
    engine::Transform* root = Picture()->GetTransform();
    // A depth-first walk entering obj_a first would return this node. Breadth-first meets the
    // picture's direct child obj_b one level earlier.
    engine::GameObject::Create("obj_b", root->Find("obj_a"));  // deeper than the picture's own obj_b
    // Shares the root's own name, which shows that the root is compared before its descendants.
    engine::Transform* sameName = engine::GameObject::Create("test-picture", root->Find("obj_c"))->GetTransform();

    // An empty name and a null root both give null instead of a match or a crash, so callers can
    // pass unset fields through.
    EXPECT_EQ(DinoStoryController::FindDeepChild(root, ""), nullptr);
    EXPECT_EQ(DinoStoryController::FindDeepChild(nullptr, "obj_a"), nullptr);
    EXPECT_EQ(DinoStoryController::FindDeepChild(root, "test-picture"), root);
    EXPECT_NE(DinoStoryController::FindDeepChild(root, "test-picture"), sameName);
    EXPECT_EQ(DinoStoryController::FindDeepChild(root, "obj_b"), root->Find("obj_b"));
    // Names are compared with case, so "OBJ_A" does not find obj_a.
    EXPECT_EQ(DinoStoryController::FindDeepChild(root, "OBJ_A"), nullptr);

    // A name that is only a bone gets a node following that bone, found by name afterwards.
    auto* skeleton = PictureSkeleton();
    auto* spawner = Picture()->GetComponent<engine::skeletal::BoneNodeSpawner>();
    ASSERT_NE(spawner, nullptr) << "set up with the picture when missing";
    // With neither a node nor a bone of that name, the result is null.
    EXPECT_EQ(DinoStoryController::FindDeepChildWithBoneNodes(skeleton, spawner, "no_bone", nullptr), nullptr);
    engine::Transform* tail = DinoStoryController::FindDeepChildWithBoneNodes(skeleton, spawner, "tail", nullptr);
    ASSERT_NE(tail, nullptr);
    // The new node hangs directly under the picture's root and gets its place from the BoneLink,
    // not from a parent that mirrors the bone tree.
    EXPECT_EQ(tail->Parent(), root);
    EXPECT_EQ(tail->GetGameObject()->GetComponent<engine::skeletal::BoneLink>()->Mode(),
              engine::skeletal::BoneLinkMode::Follow);
    EXPECT_NEAR(tail->Position().x, -1, 1e-4f);
    // Once made, the node is an ordinary child, so the plain search finds it without the skeleton
    // or the spawner.
    EXPECT_EQ(DinoStoryController::FindDeepChild(root, "tail"), tail);
}

// Follows one object through success, a repeated request and two failures. The two failures log
// different messages: one for an unknown slot, one for a slot that yields no collider.
TEST_F(SceneViewTest, ATouchAreaComesFromTheSkeletonsBoundingBoxOfTheObjectsName) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "wave")}));
    engine::Transform* object = Picture()->GetTransform()->Find("obj_a");
    engine::PolygonCollider2D* area =
        DinoStoryController::SetBoundingBoxFollower(PictureSkeleton(), object, "obj_a", DinoStoryController::BOUNDING_BOX_PREFIX);
    ASSERT_NE(area, nullptr);
    // The collider sits on the object's own node, not on the follower node checked below.
    EXPECT_EQ(area->GetGameObject(), object->GetGameObject());
    // Vector equality compares the order too: the corners of a square two units wide, starting at
    // (-1, -1) and going counter-clockwise with y up.
    EXPECT_EQ(area->Points(), (std::vector<engine::Vector2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
    // The follower's name is the prefix plus the slot name. It is a child of the object and is
    // left inactive.
    engine::Transform* follower = object->Find("[BoundingBox] obj_a");
    ASSERT_NE(follower, nullptr);
    EXPECT_FALSE(follower->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Warnings().empty());

    // Asked again, the node keeps its own collider.
    EXPECT_EQ(DinoStoryController::SetBoundingBoxFollower(PictureSkeleton(), object, "obj_a", "[BoundingBox] "), area);

    // The lookups above should have logged nothing; clearing here makes the error checks below
    // depend on the failing calls alone.
    ClearCaptured();
    EXPECT_EQ(DinoStoryController::SetBoundingBoxFollower(PictureSkeleton(), object, "nothing", "[BoundingBox] "), nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Error, "Unable to find a hitbox slot of name nothing in skeleton test-skeleton (Skin: default)"));
    // A slot without a bounding box leaves the node without a touch area.
    engine::Transform* other = Picture()->GetTransform()->Find("obj_b");
    EXPECT_EQ(DinoStoryController::SetBoundingBoxFollower(PictureSkeleton(), other, "arm", "[BoundingBox] "), nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Error, "[SetBoundingBoxFollower] : No PolygonCollider2D found"));
}

// Mixes good and broken records in one scene, so it also shows that a broken record does not stop
// the ones after it from being set up.
TEST_F(SceneViewTest, EachInteractionObjectOfTheSceneIsSetUpAndMissingNodesAreReported) {
    auto scene = InteractionScene(SceneAction::DRAG);
    scene->hasDraggable = true;
    DraggableObjData noStart = Drag("obj_b", 1, 0, 2);
    // Only the start node is missing here. That alone is enough for the object to get a warning
    // and no handler.
    noStart.DraggableStartLocName = "nowhere";
    scene->DraggableObjData = {Drag("obj_a", 1, 0, 2), noStart};
    scene->hasClickable = true;
    ClickableObjData click;
    click.InteractableObjName = "ghost";
    ClickableObjData onBone;
    onBone.InteractableObjName = "tail";
    scene->ClickableObjData = {click, onBone};
    scene->hasDragMultiple = true;
    DraggableMultipleObjData multiple;
    multiple.InteractableObjName = "phantom";
    scene->DragMultipleObjData = {multiple};
    scene->hasRotable = true;
    RotateObjData rotate;
    rotate.InteractableObjName = "wraith";
    scene->RotableObjData = {rotate};
    PlayStory(scene);

    // The whole list is compared, so order and count matter: drags, multiple drags, clicks, then
    // rotations, whatever order the test filled them in. Since "tail" is absent from it, the
    // object made from a bone raised no warning.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"[SetInteractableObjsData] : Draggable Null : end_b  : obj_b",
                                                    "[SetInteractableObjsData] : Multiple Draggable Null : phantom",
                                                    "[SetInteractableObjsData] : Clickable Null : ",
                                                    "[SetInteractableObjsData] : Rotable Null : "}));
    // The handler was made while the scene was being set up, before the interaction opened, and
    // received its record and both of its nodes.
    TestInteractionHandler* drag = HandlerOn("obj_a");
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Kind(), InteractionType::DRAG);
    EXPECT_EQ(drag->Record()->InteractableObjName, "obj_a");
    EXPECT_EQ(drag->Given().startNode.Get(), Picture()->GetTransform()->Find("start_a"));
    EXPECT_EQ(drag->Given().endNode.Get(), Picture()->GetTransform()->Find("end_a"));
    EXPECT_TRUE(drag->Given().stopOnSuccess);
    EXPECT_EQ(HandlerOn("obj_b"), nullptr);
    // An object named only by a bone gets its node, and the node its handler.
    ASSERT_NE(HandlerOn("tail"), nullptr);
    EXPECT_EQ(HandlerOn("tail")->Kind(), InteractionType::CLICK);

    // The next scene on the same picture sets the same handlers up again, with its records.
    auto next = InteractionScene(SceneAction::DRAG);
    next->hasDraggable = true;
    // The weight changes from 1 to 0.25, so the check at the end can tell the new record from the
    // old one.
    next->DraggableObjData = {Drag("obj_a", 0.25f, 0, 3)};
    ClearCaptured();
    PlayStory(next);
    // The same pointer with an initCount of 2 means that the handler was reused and initialised
    // once per scene. Adding a second handler would leave two components on one node.
    EXPECT_EQ(HandlerOn("obj_a"), drag);
    EXPECT_EQ(drag->initCount, 2);
    EXPECT_FLOAT_EQ(drag->Record()->CorrectWeightage, 0.25f);
}

// A run with the app's own handlers.
class SceneViewWithAppHandlersTest : public SceneViewTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which reads the flag while registering.
        registerKinds = false;
        SceneViewTest::SetUp();
    }
};

// With no test handlers registered, the scene setup has to pick the app's classes itself. The test
// looks at the components on the nodes and does not open the interaction.
TEST_F(SceneViewWithAppHandlersTest, TheKindsPreparedWithTheSceneGetTheirHandlerClasses) {
    auto scene = InteractionScene(SceneAction::CLICK);
    scene->hasClickable = true;
    scene->hasDragMultiple = true;
    ClickableObjData click;
    click.InteractableObjName = "obj_a";
    DraggableMultipleObjData multiple;
    multiple.InteractableObjName = "obj_b";
    scene->ClickableObjData = {click};
    scene->DragMultipleObjData = {multiple};
    PlayStory(scene);
    EXPECT_TRUE(Warnings().empty());
    engine::Transform* picture = Picture()->GetTransform();
    // Looked up by the base class, so the Kind() check below is what tells a click handler from
    // another.
    auto* clickHandler = DinoStoryController::FindDeepChild(picture, "obj_a")->GetGameObject()->GetComponent<InteractionHandler>();
    ASSERT_NE(clickHandler, nullptr);
    EXPECT_EQ(clickHandler->Kind(), InteractionType::CLICK);
    // Looked up by the concrete class, since a base class lookup would accept a handler of any
    // kind.
    EXPECT_NE(DinoStoryController::FindDeepChild(picture, "obj_b")->GetGameObject()->GetComponent<DragMultipleInteractionHandler>(),
              nullptr);
}

// The weighing of success reports and the player's verdicts on them.
TEST_F(SceneViewTest, DragWeightsAddUpToTheScenesThresholdBeforeTheStoryGoesOn) {
    auto scene = InteractionScene(SceneAction::DRAG);
    scene->hasDraggable = true;
    // The threshold needs both objects: 0.5 after the first report is below 1, and 0.5 + 0.5
    // reaches it.
    scene->DragActionSuccessWeightage = 1;
    // With NextActionId 0 there is no reaction to play first, so completion goes straight to
    // SuccessNextActionId 3.
    scene->DraggableObjData = {Drag("obj_a", 0.5f, 0, 3), Drag("obj_b", 0.5f, 0, 3)};
    OpenInteraction(scene);
    EXPECT_TRUE(HasLog(LogLevel::Info, "Interaction Shown :: Scene ID : 1 :: Action ID : 1"));
    EXPECT_EQ(Record().ListOfNumberOfInteractionsShown.back(), 1);
    TestInteractionHandler* a = HandlerOn("obj_a");
    TestInteractionHandler* b = HandlerOn("obj_b");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsInteractable() && b->IsInteractable());

    // Half the weight: no verdict yet, the interaction stays open.
    a->ReportSuccess();
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_FLOAT_EQ(SceneView()->currentDragWeightage, 0.5f);
    EXPECT_TRUE(b->IsInteractable());
    // The rest completes it: the sum goes back to 0 and the success action plays.
    b->ReportSuccess();
    EXPECT_EQ(View()->CurrActionId(), 3);
    EXPECT_FLOAT_EQ(SceneView()->currentDragWeightage, 0);
    EXPECT_FALSE(a->IsInteractable());
    // Once the interaction is done, the view gives up its list of current handlers; an empty
    // optional means that no interaction is open.
    EXPECT_FALSE(SceneView()->currInteractionHandlers.has_value());
    EXPECT_EQ(Record().ListOfNumberOfInteractionsSolved.back(), 1);
    EXPECT_TRUE(HasLog(LogLevel::Info, "Interaction Solved :: Scene ID : 1 :: Action ID : 1"));
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("test_stats").NoOfTimesInteractionCompleted, 1);
    // This count is kept in the preferences, so expecting exactly 1 relies on the test starting
    // without a stored value.
    EXPECT_EQ(engine::Prefs::GetInt("LifeTimeStoriesInteractionsSolved", 0), 1);
}

// A success report from an object of weight 0 adds nothing to the sum. It is counted as wrong, and
// its NextActionId 5 plays instead of the success action 3.
TEST_F(SceneViewTest, AWrongObjectCountsAsWrongAndPlaysItsReaction) {
    auto scene = InteractionScene(SceneAction::DRAG);
    scene->hasDraggable = true;
    scene->DragActionSuccessWeightage = 1;
    DraggableObjData wrong = Drag("obj_a", 0, 5, 3);
    wrong.ResetPositonAfterInteraction = true;
    scene->DraggableObjData = {wrong};
    OpenInteraction(scene);
    TestInteractionHandler* handler = HandlerOn("obj_a");
    // Moves the object away from its start first; otherwise the position check at the end would
    // pass even if nothing had sent it back.
    handler->GetTransform()->SetPosition({3, 3, 0});
    handler->ReportSuccess();
    EXPECT_EQ(View()->CurrActionId(), 5);
    EXPECT_EQ(Record().ListOfNumberOfWrongInteractions.back(), 1);
    EXPECT_EQ(Record().ListOfNumberOfInteractionsSolved.back(), 0);
    // A deciding weight (0) sends an object that asks for it back to its start.
    EXPECT_NEAR(handler->GetTransform()->Position().x, -5, 1e-5f);
}

// Covers a completing object that has both a reaction (2) and a success action (3): the reaction
// plays first and 3 waits in successActionId.
TEST_F(SceneViewTest, AReactionOfTheSameKindKeepsTheObjectsOnAndThenPlaysTheRememberedSuccess) {
    auto scene = InteractionScene(SceneAction::DRAG);
    ActionData reaction = Action(2, SceneAction::DRAG, 9, "short");
    // Replaces the NEXT action with id 2 by a drag, so the reaction has the same kind as the
    // interaction it answers.
    scene->ActionDatas[1] = reaction;
    scene->hasDraggable = true;
    scene->DragActionSuccessWeightage = 1;
    scene->DraggableObjData = {Drag("obj_a", 1, 2, 3)};
    OpenInteraction(scene);
    TestInteractionHandler* handler = HandlerOn("obj_a");
    // Remembers how many switch calls there were; an equal count after the report shows that the
    // object was switched neither off nor on again.
    const size_t switches = handler->switches.size();
    handler->ReportSuccess();
    // The reaction (a drag action) plays with the objects still on.
    EXPECT_EQ(View()->CurrActionId(), 2);
    EXPECT_EQ(handler->switches.size(), switches);
    EXPECT_EQ(View()->successActionId, 3);
    // At the reaction's end the remembered success action comes instead of a new interaction.
    ASSERT_TRUE(StepUntilAction(3, 200));
    // The value -1 means that no success action is waiting. It has to be cleared once used, or a
    // later action's end would jump to 3 again.
    EXPECT_EQ(View()->successActionId, -1);
    // Although the reaction is also a drag action, it is not counted as a second interaction
    // shown.
    EXPECT_EQ(Record().ListOfNumberOfInteractionsShown.back(), 1);
}

// The weight of 1 would reach the threshold by itself. An unchanged action and a sum of 0
// therefore show that the report is dropped before any weighing.
TEST_F(SceneViewTest, AnObjectWhoseNextIdIsMinusOneIsNeverHeardOf) {
    auto scene = InteractionScene(SceneAction::CLICK);
    scene->hasClickable = true;
    scene->ClickActionSuccessWeightage = 1;
    ClickableObjData silent;
    silent.InteractableObjName = "obj_a";
    silent.CorrectWeightage = 1;
    silent.NextActionId = -1;
    silent.SuccessNextActionId = 3;
    scene->ClickableObjData = {silent};
    OpenInteraction(scene);
    HandlerOn("obj_a")->ReportSuccess();
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_FLOAT_EQ(SceneView()->currentClickWeightage, 0);
}

// Kinds without weights: a swipe-clear piece never completes, the other kinds always do.
struct KindCase {
    const char* name;
    SceneAction action;
    InteractionType reported;
    // The action current right after the report, with no frame stepped in between.
    int expectedAction;
};

class WeightlessKindTest : public SceneViewTest, public ::testing::WithParamInterface<KindCase> {};

// Calls the scene view directly with a swipe record, so the reported kind alone selects the rule.
// All three cases land on NextActionId 2; what separates a cleared piece from a completion is the
// remembered success action, which the next test checks.
TEST_P(WeightlessKindTest, TheirReportsCompleteAsTheKindSays) {
    const KindCase& c = GetParam();
    auto scene = InteractionScene(c.action);
    SwipeObjData record;
    record.InteractableObjName = "obj_a";
    record.CorrectWeightage = 1;
    record.NextActionId = 2;
    record.SuccessNextActionId = 3;
    scene->SwipealeObjData = {record};
    OpenInteraction(scene);
    SceneView()->OnInteractionEndSuccess(record, c.reported);
    EXPECT_EQ(View()->CurrActionId(), c.expectedAction);
}

// The lambda names each test after its case. gtest accepts only letters, digits and underscores
// there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, WeightlessKindTest,
                         ::testing::Values(KindCase{"Swipe", SceneAction::SWIPE, InteractionType::SWIPE, 2},
                                           KindCase{"ClearPiece", SceneAction::SWIPE, InteractionType::CLEAR, 2},
                                           KindCase{"Move", SceneAction::MOVE, InteractionType::MOVE, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sends the same record as a swipe and as a cleared piece. The first pass leaves 3 in
// successActionId, so the second also needs that value to be gone by the time it is checked.
TEST_F(SceneViewTest, AWeightlessCompletionRemembersItsSuccessAndAPieceDoesNot) {
    for (InteractionType reported : {InteractionType::SWIPE, InteractionType::CLEAR}) {
        SCOPED_TRACE(ToString(reported));
        auto scene = InteractionScene(SceneAction::SWIPE);
        SwipeObjData record;
        record.InteractableObjName = "obj_a";
        record.CorrectWeightage = 1;
        record.NextActionId = 2;
        record.SuccessNextActionId = 3;
        scene->SwipealeObjData = {record};
        OpenInteraction(scene);
        SceneView()->OnInteractionEndSuccess(record, reported);
        EXPECT_EQ(View()->successActionId, reported == InteractionType::SWIPE ? 3 : -1);
    }
}

// A cut chooses the following scene as well as the next action. The choice is kept in the view's
// sceneBranch, so a scene record played again does not carry the earlier result.
TEST_F(SceneViewTest, ACutBranchesTheStoryByItsResult) {
    auto won = Scene(2, {Action(1, SceneAction::NEXT, 2, "wave")});
    auto lost = Scene(3, {Action(1, SceneAction::NEXT, 2, "wave")});
    auto scene = InteractionScene(SceneAction::CUT);
    CutObjData cut;
    cut.InteractableObjName = "obj_a";
    cut.CorrectWeightage = 1;
    // A count above 0 matters here: the success then goes directly to action 5 and passes over the
    // reaction, action 4.
    cut.NoOfItemsToCut = 2;
    cut.NextActionId = 4;
    cut.SuccessNextActionId = 5;
    cut.SuccessSceneActionData = won;
    cut.FailSceneActionData = lost;
    scene->CutObjsData = {cut};
    OpenInteraction(scene);
    EXPECT_EQ(storiesState->StoryModeDeepDiveAnalytics.StoryCutInteractionStartedCounter, 1);
    // Handlers of this kind are made at their first switch-on, and keep that record.
    TestInteractionHandler* handler = HandlerOn("obj_a");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Given().dinoMeter.Get(), View()->dinoMeterSlider.Get());
    // With pieces to cut, a success plays the success action at once.
    handler->ReportSuccess();
    EXPECT_EQ(View()->CurrActionId(), 5);
    ASSERT_TRUE(View()->sceneBranch.has_value());
    EXPECT_EQ(View()->sceneBranch->Get(), won);
    EXPECT_FALSE(scene->NextSceneData.IsSet()) << "the shared scene record keeps its own next scene";
    EXPECT_EQ(storiesState->StoryModeDeepDiveAnalytics.StoryCutInteractionSuccessCounter, 1);

    // Out of time: the failure scene (even none) follows, after the object's reaction.
    auto again = InteractionScene(SceneAction::CUT);
    // An unset reference is still a decision: sceneBranch then holds a value that points to no
    // scene, which differs from holding no value at all.
    cut.FailSceneActionData = SceneActionDataRef();
    again->CutObjsData = {cut};
    // Gives the scene a next scene of its own, so the checks can show that the failure overrides
    // it in the view while the record keeps it.
    again->NextSceneData = won;
    OpenInteraction(again);
    SceneView()->OnInteractionEndFailure(cut, InteractionType::CUT);
    EXPECT_EQ(View()->CurrActionId(), 4);
    ASSERT_TRUE(View()->sceneBranch.has_value());
    EXPECT_FALSE(View()->sceneBranch->IsSet());
    EXPECT_EQ(again->NextSceneData.Get(), won);
    EXPECT_EQ(storiesState->StoryModeDeepDiveAnalytics.StoryCutInteractionFailureCounter, 1);
    // Another kind's failure changes nothing.
    SceneView()->OnInteractionEndFailure(cut, InteractionType::DRAG);
    EXPECT_EQ(View()->CurrActionId(), 4);
    // Played again, the scene follows its own record until its cut decides.
    OpenInteraction(again);
    // Starting the scene again has to clear the branch left by the failure; otherwise the old
    // result would decide before the new cut does.
    EXPECT_FALSE(View()->sceneBranch.has_value());
}

// The weight alone would complete this scene, since 1 meets the threshold of 1. The handler's
// allReached flag holds the completion back.
TEST_F(SceneViewTest, AMultiTargetDragCompletesOnlyWhenEveryTargetIsReached) {
    auto scene = InteractionScene(SceneAction::DRAG_MULTIPLE);
    scene->hasDragMultiple = true;
    scene->DragMultipleActionSuccessWeightage = 1;
    DraggableMultipleObjData record;
    record.InteractableObjName = "obj_a";
    record.CorrectWeightage = 1;
    // The scene has no action 7, so landing on action 2 shows that the id of the target reached is
    // used in place of the record's.
    record.NextActionId = 7;
    record.SuccessNextActionId = 3;
    scene->DragMultipleObjData = {record};
    scene->ActionDatas[1] = Action(2, SceneAction::DRAG_MULTIPLE, 9, "short");
    OpenInteraction(scene);
    TestInteractionHandler* handler = HandlerOn("obj_a");
    EXPECT_TRUE(handler->Given().showHighlightAlways);
    handler->allReached = false;
    handler->reachedNextActionId = 2;
    handler->ReportSuccess();
    // The reaction of the target reached plays; the weight stays counted.
    EXPECT_EQ(View()->CurrActionId(), 2);
    // Multiple drags add to the same sum as single drags; there is no separate counter for them.
    EXPECT_FLOAT_EQ(SceneView()->currentDragWeightage, 1);
    EXPECT_EQ(View()->successActionId, -1);
}

TEST_F(SceneViewTest, AnActionSwitchesTheObjectsItNamesOrElseEveryOneOfItsKind) {
    // One row of the table: the names the action lists, which objects should be on afterwards, and
    // the highlight flag expected for those that are on.
    struct Case {
        std::vector<std::string> names;
        std::vector<bool> onAfter;  // obj_a, obj_b, obj_c
        bool highlight;
    };
    // An empty list switches on all three objects, while a name that matches none switches on
    // none. The highlight is asked for when a single object is named: obj_b alone gets it, obj_a
    // with obj_c does not.
    const Case cases[] = {{{}, {true, true, true}, false},
                          {{"obj_b"}, {false, true, false}, true},
                          {{"obj_a", "obj_c"}, {true, false, true}, false},
                          {{"nobody"}, {false, false, false}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.empty() ? "all" : c.names.front());
        auto scene = InteractionScene(SceneAction::DRAG);
        scene->ActionDatas[0].InteractableObjectNames = c.names;
        scene->hasDraggable = true;
        scene->DragActionSuccessWeightage = 1;
        scene->DraggableObjData = {Drag("obj_a", 1, 0, 3), Drag("obj_b", 1, 0, 3), Drag("obj_c", 1, 0, 3)};
        OpenInteraction(scene);
        const char* objects[] = {"obj_a", "obj_b", "obj_c"};
        for (int i = 0; i < 3; ++i) {
            TestInteractionHandler* handler = HandlerOn(objects[i]);
            EXPECT_EQ(handler->IsInteractable(), c.onAfter[i]) << objects[i];
            // The flag is compared only for objects that are on, so the highlight value in the
            // "nobody" row takes no part in the test.
            if (c.onAfter[i]) {
                EXPECT_EQ(handler->switches.back().showHighlight, c.highlight);
            }
        }
        // A fresh picture for the next case.
        View()->OnStoryOver(false);
        StepFrames(1);
    }
}

TEST_F(SceneViewTest, HighlightsShowForEveryDragObjectOrForTheOneCarried) {
    auto scene = InteractionScene(SceneAction::DRAG);
    scene->hasDraggable = true;
    DraggableObjData onDrag = Drag("obj_b", 1, 0, 3);
    // Leaves obj_b out of the general highlight, so the two objects answer the same calls
    // differently.
    onDrag.ShowHighlightOnDrag = true;
    scene->DraggableObjData = {Drag("obj_a", 1, 0, 3), onDrag};
    OpenInteraction(scene);
    TestInteractionHandler* a = HandlerOn("obj_a");
    TestInteractionHandler* b = HandlerOn("obj_b");
    // Switching on shows every highlight but the one that shows only while carried.
    EXPECT_EQ(a->highlights.back(), true);
    EXPECT_EQ(b->highlights.back(), false);
    // Turns the highlights off except for the named object, which is the one being carried.
    SceneView()->ShowInteractableHighlights(false, "obj_b");
    EXPECT_EQ(a->highlights.back(), false);
    EXPECT_EQ(b->highlights.back(), true);
    // An empty name makes no exception, so the carried object's highlight goes off as well.
    SceneView()->ShowInteractableHighlights(false, "");
    EXPECT_EQ(b->highlights.back(), false);
}

// On a skip, only an object whose own weight meets the threshold of 1 goes to its target: obj_a
// with 1 moves to x 5, while obj_b with 0 and obj_c with 0.5 return to x -5.
TEST_F(SceneViewTest, ASkippedDragPutsTheDecidingObjectsOnTheirTargetsAndTheOthersAtTheirStarts) {
    auto scene = InteractionScene(SceneAction::DRAG);
    scene->hasDraggable = true;
    scene->DragActionSuccessWeightage = 1;
    scene->DraggableObjData = {Drag("obj_a", 1, 0, 3), Drag("obj_b", 0, 0, 3), Drag("obj_c", 0.5f, 0, 3)};
    OpenInteraction(scene);
    // Puts the objects at a place that is neither start nor end, so each position checked below
    // must come from the skip.
    for (const char* object : {"obj_a", "obj_b", "obj_c"}) HandlerOn(object)->GetTransform()->SetPosition({0, 9, 0});
    // The call does more than look up the id: it also moves the objects, so it has to come before
    // the position checks.
    EXPECT_EQ(SceneView()->GetNextActionIdOnSkip(View()->currActionData), 4);
    EXPECT_NEAR(HandlerOn("obj_a")->GetTransform()->Position().x, 5, 1e-5f);
    EXPECT_NEAR(HandlerOn("obj_b")->GetTransform()->Position().x, -5, 1e-5f);
    EXPECT_NEAR(HandlerOn("obj_c")->GetTransform()->Position().x, -5, 1e-5f);
    // The height goes from 9 back to 2, which shows that the start's full position is restored and
    // not just x.
    EXPECT_NEAR(HandlerOn("obj_c")->GetTransform()->Position().y, 2, 1e-5f);
}

TEST_F(SceneViewTest, TheBackgroundEffectPlaysLoopingAndAPictureWithItsOwnSourcePausesIt) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "wave")}));
    SceneView()->StartPlayingBGSFX(true, "test_bg");
    EXPECT_TRUE(HasTranscript("audio play test_bg volume 1 loop 1"));
    // A missing clip is reported as a warning that names the file, and the call returns normally.
    SceneView()->StartPlayingBGSFX(true, "no_such_effect");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[SceneActionView/StartPlayingBGSFX] : No BG SFX file found for fileName = no_such_effect"));
    SceneView()->StartPlayingBGSFX(false, "");
    EXPECT_TRUE(HasTranscript("audio stop test_bg"));

    // Adds a playing source to the picture itself and hands it to the scene view as the background
    // source, to cover pictures that bring their own sound.
    auto* own = Picture()->AddComponent<engine::AudioSource>();
    own->SetClip(engine::Resources::Load<engine::AudioClip>("StorySFXClips/test_bg"));
    own->Play();
    SceneView()->bgSFXAudioSource = engine::Ref<engine::AudioSource>(own);
    // The first argument pauses or resumes the game, and the second decides on resuming whether
    // the sound comes back. Pausing stops the source even with the second false; (false, false)
    // leaves it paused and (false, true) lets it play.
    View()->PauseGameState(true, false);
    EXPECT_TRUE(own->IsPaused());
    View()->PauseGameState(false, false);
    EXPECT_TRUE(own->IsPaused()) << "resumed only with its sound";
    View()->PauseGameState(false, true);
    EXPECT_TRUE(own->IsPlaying());
}

}  // namespace
