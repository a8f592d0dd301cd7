/*
 * Runs skeletons and the components attached to them through simulated frames and checks where
 * bones, nodes and colliders end up. A small skeleton is parsed from text and shared by the
 * skeletons of a test. Step() then advances the clock and the skeletal system, after which bones
 * are posed, followers have moved their nodes and outlines have reached the physics queries. Most
 * changes made between steps therefore need another Step() before they can be checked. Tests about
 * loading write real files under a temporary content root that teardown deletes.
 */
#include "engine/animation/skeletal/BoneFollower.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletalTypes.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonDataAsset.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/display/DisplayList.h"
#include "engine/render/Camera.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

using namespace engine;
using namespace engine::skeletal;

namespace {

namespace fs = std::filesystem;

// arm sits 2 along root; "swing" slides it 4 further and turns it 90 degrees over a second.
// The slot on arm shows box_a (a unit square at the bone) or box_b (one further along); the
// "big" skin replaces box_a with a 5 x 5 square.
const char* const kPicture = R"({
  "name": "picture",
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 2 } ],
  "slots": [ { "name": "hit", "bone": "arm", "attachment": "box_a" } ],
  "skins": [
    { "name": "default", "attachments": { "hit": {
        "box_a": { "type": "boundingbox", "vertices": [0, 0, 1, 0, 1, 1, 0, 1] },
        "box_b": { "type": "boundingbox", "vertices": [2, 0, 3, 0, 3, 1, 2, 1] } } } },
    { "name": "big", "attachments": { "hit": {
        "box_a": { "type": "boundingbox", "vertices": [0, 0, 5, 0, 5, 5, 0, 5] } } } }
  ],
  "animations": [
    { "name": "idle", "duration": 1 },
    { "name": "hop", "duration": 0.5 },
    { "name": "swing", "duration": 1, "bones": { "arm": {
        "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 4, "y": 0 } ],
        "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } }
  ]
})";

// Holds the shared skeleton data and the helpers for building and stepping. The data comes from
// memory, so a test needs files on disk only if it calls MakeContent().
class SkeletalComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        std::string error;
        auto data = SkeletonData::Parse(kPicture, "picture", error);
        // A fatal failure in SetUp keeps the test body from running, so tests can use m_asset
        // without checking it.
        ASSERT_NE(data, nullptr) << error;
        m_asset = SkeletonDataAsset::Create(std::move(data));
    }
    void TearDown() override {
        StaticResets::ResetAll();
        // Set by MakeContent() alone, so other tests delete nothing. The error code overload keeps
        // a failed delete from throwing during teardown.
        if (!m_root.empty()) {
            std::error_code ec;
            fs::remove_all(m_root, ec);
        }
    }

    // Woken with its fields already set, as a template builds it.
    template <class T = SkeletonAnimation>
    T* MakeSkeleton(const std::string& name, const std::string& startingAnimation, bool loop) {
        // Waking waits until EndBuild, so the skeleton finds its data and starting animation in
        // place. Without the pair it would wake inside AddComponent, before the setters below, and
        // start nothing.
        World::BeginBuild();
        // The UI variant is placed by a RectTransform, which the last argument asks for; the world
        // variant has a plain Transform.
        GameObject* object = GameObject::Create(name, nullptr, std::is_same_v<T, SkeletonGraphic>);
        auto* skeleton = object->AddComponent<T>();
        skeleton->SetSkeletonDataAsset(m_asset);
        skeleton->SetStartingAnimation(startingAnimation);
        skeleton->SetStartingLoop(loop);
        World::EndBuild();
        return skeleton;
    }

    // One frame of the clock and the skeletal step, as the frame loop runs them.
    static void Step(double dt) {
        // The clock goes first, because DeltaTime is this frame's delta with the global time scale
        // applied. In the other order skeletons would advance by the previous frame's time.
        Time::AdvanceFrame(dt);
        SkeletalSystem::Advance(Time::DeltaTime());
    }

    // Gives -1 for an empty track, to tell it from one that has just started at 0. The skeleton
    // must already have its animation state.
    static float Track0Time(const SkeletonPlayer& skeleton) {
        TrackEntryPtr entry = skeleton.AnimationState()->GetCurrent(0);
        return entry != nullptr ? entry->TrackTime() : -1.0f;
    }

    // A content root of its own holding Pictures/good.skel.json.
    fs::path MakeContent() {
        // The process id and the test's name keep runs that go on at the same time from deleting
        // each other's files.
        m_root = fs::temp_directory_path() /
                 ("skeletal-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "resources" / "Pictures");
        // Resource paths such as "Pictures/good" are looked up in the resources folder under this
        // root, so it has to be set before the first load.
        Paths::SetContentRoot(m_root);
        Write("good", kPicture);
        return m_root;
    }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test loads it. m_root and its folders must exist already.
        std::ofstream(m_root / "resources" / "Pictures" / (name + ".skel.json"), std::ios::binary) << text;
    }

    std::shared_ptr<SkeletonDataAsset> m_asset;
    fs::path m_root;
};

// The tolerance takes up float rounding from sines, cosines and chained transforms. Failures do
// not stop the test, so the remaining axes are still reported.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SkeletalComponentTest, StartAnimationPlaysOnTrackZeroFromWakeOnScaledTime) {
    SkeletonAnimation* skeleton = MakeSkeleton("picture", "hop", false);
    ASSERT_NE(skeleton->AnimationState(), nullptr);
    TrackEntryPtr entry = skeleton->AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "hop");
    EXPECT_FALSE(entry->Loop());
    EXPECT_FLOAT_EQ(entry->AnimationEnd(), 0.5f);
    EXPECT_EQ(skeleton->AnimationState()->TrackCount(), 1);

    int completions = 0;
    // The callback captures a local by reference, so it must not be called after this test body
    // ends.
    skeleton->AnimationState()->Callbacks().complete = [&](TrackEntry&) { ++completions; };
    Step(0.25);
    EXPECT_NEAR(Track0Time(*skeleton), 0.25f, 1e-5f);

    Time::SetTimeScale(0);
    // Frames go by but the scaled delta is 0, so the track has to stay at 0.25.
    for (int i = 0; i < 3; ++i) Step(0.25);
    EXPECT_NEAR(Track0Time(*skeleton), 0.25f, 1e-5f);

    Time::SetTimeScale(1);
    // Takes the track from 0.25 to 0.75, past the end of "hop" at 0.5, so the animation completes
    // exactly once.
    Step(0.5);
    EXPECT_EQ(completions, 1);  // delivered within the skeletal step
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0), entry);  // holds after its end
    // The animation's time stops at its end of 0.5 while the track's own time runs on to 0.75, the
    // value that the check below expects to stay unchanged.
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);

    // A disabled skeleton stands still.
    skeleton->SetEnabled(false);
    Step(0.25);
    EXPECT_NEAR(Track0Time(*skeleton), 0.75f, 1e-5f);
}

TEST_F(SkeletalComponentTest, WithoutDataOrStartAnimationTrackZeroStaysEmpty) {
    // Created outside a build, so it wakes at once and without data; skeleton and state stay null.
    GameObject* object = GameObject::Create("bare");
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    EXPECT_EQ(skeleton->Skeleton(), nullptr);
    EXPECT_EQ(skeleton->AnimationState(), nullptr);
    Step(0.1);  // nothing to advance, nothing breaks

    skeleton->SetSkeletonDataAsset(m_asset);
    // Data set after waking takes effect through this call. It creates the animation state, but
    // with no starting animation the track stays empty.
    skeleton->Initialize(true);
    ASSERT_NE(skeleton->AnimationState(), nullptr);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0), nullptr);

    // An unknown animation name is no reason to give up the skeleton: its state exists and just
    // has nothing playing.
    SkeletonAnimation* missing = MakeSkeleton("typo", "no_such_animation", true);
    ASSERT_NE(missing->AnimationState(), nullptr);
    EXPECT_EQ(missing->AnimationState()->GetCurrent(0), nullptr);
}

TEST_F(SkeletalComponentTest, EachSkeletonHasItsOwnTimeScale) {
    SkeletonAnimation* fast = MakeSkeleton("fast", "idle", true);
    auto* slow = MakeSkeleton<SkeletonGraphic>("slow", "idle", true);  // the UI variant runs the same way
    SkeletonAnimation* held = MakeSkeleton("held", "idle", true);
    fast->SetTimeScale(2);
    slow->SetTimeScale(0.5f);
    held->SetTimeScale(-1);  // never runs backwards
    EXPECT_EQ(held->TimeScale(), 0.0f);

    Time::SetTimeScale(0.5f);
    Step(0.2);
    // The global scale turns 0.2 into 0.1, which each skeleton then multiplies by its own: 0.1 * 2
    // = 0.2, 0.1 * 0.5 = 0.05, and 0 for the one whose negative scale was stored as 0.
    EXPECT_NEAR(Track0Time(*fast), 0.2f, 1e-5f);
    EXPECT_NEAR(Track0Time(*slow), 0.05f, 1e-5f);
    EXPECT_EQ(Track0Time(*held), 0.0f);
}

TEST_F(SkeletalComponentTest, BoneFollowerTracksTheMovingBoneInWorldSpace) {
    SkeletonAnimation* skeleton = MakeSkeleton("picture", "swing", false);
    // Offset and scale are both set so that a follower which mixes up skeleton space and world
    // space lands in the wrong place.
    skeleton->GetTransform()->SetPosition({10, 5, 0});
    skeleton->GetTransform()->SetLocalScale({2, 2, 1});

    // Elsewhere in the scene, at its own depth.
    GameObject* node = GameObject::Create("marker");
    node->GetTransform()->SetPosition({0, 0, -3});
    auto* follower = node->AddComponent<BoneFollower>();
    // The marker is not below the skeleton in the hierarchy, so it has to be told which one to
    // follow.
    follower->SetSkeleton(skeleton);
    follower->SetBoneName("arm");

    Step(0.5);  // arm at 2 + 2 along root, turned 45 degrees
    // Along x this is 10 + 2 * 4 = 18, with the arm 4 units out and the skeleton's scale of 2. The
    // depth of -3 is the marker's own and is kept. A full second puts the arm at 6, giving 10 + 2
    // * 6 = 22.
    ExpectNear(node->GetTransform()->Position(), {18, 5, -3});
    ExpectNear(node->GetTransform()->Right(), {0.70710678f, 0.70710678f, 0});

    Step(0.5);
    ExpectNear(node->GetTransform()->Position(), {22, 5, -3});
    ExpectNear(node->GetTransform()->Right(), {0, 1, 0});

    // Rotating the skeleton carries the bone with it.
    skeleton->GetTransform()->SetEulerAngles({0, 0, 90});
    Step(0.1);
    // The animation has ended and holds the arm at 6. Turned by 90 degrees, its 12 scaled units
    // point up from the skeleton at (10, 5), hence y = 17, and the bone's own 90 degrees add up to
    // 180.
    ExpectNear(node->GetTransform()->Position(), {10, 17, -3});
    ExpectNear(node->GetTransform()->Right(), {-1, 0, 0});

    follower->SetBoneName("no_such_bone");  // left where it is
    Step(0.1);
    ExpectNear(node->GetTransform()->Position(), {10, 17, -3});
}

TEST_F(SkeletalComponentTest, SpawnedBoneNodeFollowsUntilItsLinkOverridesTheBone) {
    SkeletonAnimation* skeleton = MakeSkeleton("picture", "swing", false);
    skeleton->GetTransform()->SetPosition({10, 0, 0});
    // The spawner sits on the skeleton's own object and hangs its nodes below it.
    auto* spawner = skeleton->GetGameObject()->AddComponent<BoneNodeSpawner>();
    EXPECT_EQ(spawner->SpawnBoneNode("no_such_bone"), nullptr);

    GameObject* arm = spawner->SpawnBoneNode("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->Name(), "arm");
    EXPECT_EQ(arm->GetTransform()->Parent(), skeleton->GetTransform());
    // Checked before the first Step(): the node is put on the bone when spawned, at 10 + 2.
    ExpectNear(arm->GetTransform()->Position(), {12, 0, 0});  // placed at once
    auto* link = arm->GetComponent<BoneLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Mode(), BoneLinkMode::Follow);

    Step(0.5);
    // Half way through the swing the arm is 4 units out, so 10 + 4.
    ExpectNear(arm->GetTransform()->Position(), {14, 0, 0});

    // Override: the node leads and the bone goes where it is put, whatever the animation says.
    link->SetMode(BoneLinkMode::Override);
    arm->GetTransform()->SetPosition({11, 3, 0});
    arm->GetTransform()->SetEulerAngles({0, 0, 30});
    // At 0.75 seconds the animation alone would put the arm at 5 and turn it 67.5 degrees, so the
    // values below can only come from the node.
    Step(0.25);
    Bone* bone = skeleton->Skeleton()->FindBone("arm");
    // Bone coordinates are relative to the skeleton: the node at (11, 3) minus the skeleton at
    // (10, 0) gives (1, 3).
    EXPECT_NEAR(bone->WorldX(), 1, 1e-4f);
    EXPECT_NEAR(bone->WorldY(), 3, 1e-4f);
    EXPECT_NEAR(bone->WorldRotation(), 30, 1e-3f);
    ExpectNear(arm->GetTransform()->Position(), {11, 3, 0});

    // Zero scale hides that part: its outline collapses.
    arm->GetTransform()->SetLocalScale({0, 0, 0});
    Step(0.1);
    EXPECT_EQ(bone->WorldScaleX(), 0);
    // With the bone's scale at 0 the corners of the outline all fall on the bone's own position,
    // (1, 3).
    for (Vector2 p : skeleton->Skeleton()->BoundingBoxPolygon("hit")) {
        EXPECT_NEAR(p.x, 1, 1e-4f);
        EXPECT_NEAR(p.y, 3, 1e-4f);
    }

    // Back to follow: the node takes the animated bone again.
    link->SetMode(BoneLinkMode::Follow);
    Step(0.25);  // swing at its end: arm at 6, turned 90
    // The track kept running during the override, 0.85 seconds by now, and this step takes it past
    // the end. Following resumes at the animated place, 10 + 6, not where the override left the
    // bone.
    ExpectNear(arm->GetTransform()->Position(), {16, 0, 0});
    // The zero scale set on the node has been replaced by the bone's own.
    EXPECT_NEAR(arm->GetTransform()->LocalScale().x, 1, 1e-4f);
}

TEST_F(SkeletalComponentTest, BoundingBoxFollowerCollidersTrackTheCurrentAttachment) {
    SkeletonAnimation* skeleton = MakeSkeleton("picture", "idle", true);
    GameObject* node = GameObject::Create("[BoundingBox] hit", skeleton->GetTransform());
    // Gets no skeleton and finds the one on its parent. It moves the node onto the bone, and the
    // outlines below are given relative to that node.
    auto* follow = node->AddComponent<BoneFollower>();
    follow->SetBoneName("arm");
    auto* boxes = node->AddComponent<BoundingBoxFollower>();
    boxes->SetSkeleton(skeleton);
    boxes->SetSlotName("hit");
    boxes->SetIsTrigger(true);
    // Called by hand because the node woke before its slot was named. It makes one collider for
    // each of the slot's two outlines, box_a first.
    boxes->Initialize(false);
    // The probes below need one step, which puts the node on the bone and the collider in its
    // place.
    Step(0.1);

    // Kept as a copy of the pointers, to compare with later when the skin changes.
    std::vector<PolygonCollider2D*> colliders = boxes->Colliders();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(node->GetComponentInChildren<PolygonCollider2D>(), colliders[0]);
    EXPECT_TRUE(colliders[0]->IsTrigger());
    EXPECT_EQ(colliders[0]->Points().size(), 4u);

    struct Probe {
        Vector2 point;
        Collider2D* expected;
    };
    // Each probe pairs a world point with the collider expected there, null meaning none. The
    // stage name is added to failure messages, since the same loop reports for several stages.
    auto check = [](const char* stage, const std::vector<Probe>& probes) {
        SCOPED_TRACE(stage);
        for (const Probe& p : probes) EXPECT_EQ(Physics2D::OverlapPoint(p.point), p.expected) << p.point.x << "," << p.point.y;
    };
    // The arm is at (2, 0): box_a covers (2..3, 0..1), box_b (4..5, 0..1).
    EXPECT_EQ(boxes->CurrentAttachmentName(), "box_a");
    // One point inside box_a, one to its left, and one where box_b would be if both colliders were
    // active together.
    check("box_a", {{{2.5f, 0.5f}, colliders[0]}, {{1.5f, 0.5f}, nullptr}, {{4.5f, 0.5f}, nullptr}});

    skeleton->Skeleton()->SetAttachment("hit", "box_b");
    Step(0.1);
    EXPECT_EQ(boxes->CurrentCollider(), colliders[1]);
    check("box_b", {{{2.5f, 0.5f}, nullptr}, {{4.5f, 0.5f}, colliders[1]}});

    skeleton->Skeleton()->SetAttachment("hit", "");
    Step(0.1);
    EXPECT_EQ(boxes->CurrentCollider(), nullptr);
    check("none", {{{2.5f, 0.5f}, nullptr}, {{4.5f, 0.5f}, nullptr}});

    // A new skin brings its own outline, on the same colliders.
    skeleton->Skeleton()->SetSkin("big");
    // The slot shows nothing at this point, so the attachment is set again, and after the skin, so
    // that the name finds the new skin's outline.
    skeleton->Skeleton()->SetAttachment("hit", "box_a");
    Step(0.1);
    EXPECT_EQ(boxes->Colliders(), colliders);
    // The 5 x 5 square at the arm's x of 2 covers x 2..7 and y 0..5, so (6.5, 4.5) is inside and x
    // 7.5 is outside. The smaller box_a would have missed the first point.
    check("big box_a", {{{6.5f, 4.5f}, colliders[0]}, {{7.5f, 0.5f}, nullptr}});

    // The colliders move with the node that follows the bone.
    skeleton->GetTransform()->SetPosition({0, 10, 0});
    Step(0.1);
    // Ten units higher the square covers y 10..15: the old point is free and the same point plus
    // 10 is hit.
    check("moved", {{{6.5f, 14.5f}, colliders[0]}, {{6.5f, 4.5f}, nullptr}});
}

TEST_F(SkeletalComponentTest, BadSkeletonFileLogsItsNameAndGivesNull) {
    MakeContent();
    // Valid JSON, but the arm's parent "hand" is not among the bones, so the message must point at
    // bones[1].parent.
    Write("broken", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})");
    Write("garbled", "{ not json");
    std::vector<std::string> errors;
    // Collects errors only, so other log lines do not upset the count of one per failed load.
    int sink = Debug::AddSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });

    auto good = Resources::Load<SkeletonDataAsset>("Pictures/good");
    ASSERT_NE(good, nullptr);
    // The name comes from the "name" field inside the file, not from the file name "good".
    EXPECT_EQ(good->Data()->Name(), "picture");
    EXPECT_TRUE(good->Data()->HasAnimation("swing"));
    EXPECT_TRUE(errors.empty());

    struct Case {
        const char* path;
        const char* file;
        const char* problem;
    };
    // Just the end of each file path is compared, because the folder before it differs from run to
    // run.
    const Case cases[] = {
        {"Pictures/broken", "/resources/Pictures/broken.skel.json", "bones[1].parent"},
        {"Pictures/garbled", "/resources/Pictures/garbled.skel.json", "malformed JSON at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        errors.clear();
        EXPECT_EQ(Resources::Load<SkeletonDataAsset>(c.path), nullptr);
        // Fatal, as the next lines read errors[0]. One load must give one message, which names
        // both the file and the problem.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    }
    // The sink holds a reference to the local errors vector, so it has to go before the test
    // returns.
    Debug::RemoveSink(sink);
}

TEST_F(SkeletalComponentTest, TemplateSkeletonIsReadyAtWakeWithItsCompanions) {
    MakeContent();
    // The template below names its components by type, so the types must be registered before it
    // is instantiated. MakeContent() likewise comes first, because the template loads
    // "Pictures/good".
    RegisterSkeletalTypes(TypeRegistry::Instance());
    auto asset = TemplateAsset::FromText(R"({
      "name": "Picture",
      "components": [
        { "type": "SkeletonAnimation", "skeletonDataAsset": "Pictures/good", "startingAnimation": "idle",
          "startingLoop": true, "timeScale": 2, "sortingOrder": -1 },
        { "type": "BoneNodeSpawner" } ],
      "children": [
        { "name": "hand", "components": [
            { "type": "BoneLink", "boneName": "arm", "mode": "Override", "rotation": false },
            { "type": "BoundingBoxFollower", "skeletonAnimation": "@", "slotName": "hit", "isTrigger": true } ] } ]
    })", "picture.template.json", "Picture");
    ASSERT_NE(asset, nullptr);
    GameObject* picture = Instantiate(asset);
    ASSERT_NE(picture, nullptr);

    auto* skeleton = picture->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->SortingOrder(), -1);
    EXPECT_EQ(skeleton->TimeScale(), 2.0f);
    // Looked at before the first Step(), so the animation must have been started by waking alone.
    ASSERT_NE(skeleton->AnimationState(), nullptr);
    TrackEntryPtr entry = skeleton->AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "idle");
    EXPECT_TRUE(entry->Loop());

    GameObject* hand = picture->GetTransform()->Find("hand")->GetGameObject();
    auto* link = hand->GetComponent<BoneLink>();
    EXPECT_EQ(link->Mode(), BoneLinkMode::Override);
    EXPECT_FALSE(link->UseRotation());
    // The template gives the link no skeleton; it found the one on its parent.
    EXPECT_EQ(link->GetSkeleton(), skeleton);
    auto* boxes = hand->GetComponent<BoundingBoxFollower>();
    ASSERT_EQ(boxes->Colliders().size(), 2u);  // made at wake
    EXPECT_EQ(boxes->CurrentAttachmentName(), "box_a");

    // The override link moves the bone to its node (at the picture's origin).
    Step(0.1);
    // A step of 0.1 at the template's time scale of 2 moves the track by 0.2.
    EXPECT_NEAR(Track0Time(*skeleton), 0.2f, 1e-5f);
    // The hand has no position in the template and sits at the origin, so the arm is pulled from 2
    // to 0. The unit square of box_a moves with it to (0..1, 0..1), where the next line finds it.
    EXPECT_NEAR(skeleton->Skeleton()->FindBone("arm")->WorldX(), 0, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), boxes->CurrentCollider());
}

// A picture's sorting order places it among the others, for drawing and for touching: of two
// overlapping pictures the higher order is drawn later and its touch area answers first; a
// picture moved below (a story's old picture, set to 0 under a new one at -1) goes under.
TEST_F(SkeletalComponentTest, TheRendererOrderDecidesWhichPictureIsOnTop) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);

    // Both pictures stand at the origin in the same pose, so their touch areas coincide at (2..3,
    // 0..1) and nothing but the sorting order can decide between them.
    auto picture = [&](const std::string& name, int order) {
        SkeletonAnimation* skeleton = MakeSkeleton(name, "idle", true);
        skeleton->SetSortingOrder(order);
        GameObject* node = GameObject::Create("[BoundingBox] hit", skeleton->GetTransform());
        node->AddComponent<BoneFollower>()->SetBoneName("arm");
        auto* boxes = node->AddComponent<BoundingBoxFollower>();
        boxes->SetSlotName("hit");
        // No skeleton is set on either follower, so both take the one above them in the hierarchy.
        boxes->Initialize(false);
        return std::pair{skeleton, boxes};
    };
    auto [newer, newerBoxes] = picture("new", -1);
    auto [older, olderBoxes] = picture("old", 0);
    // Moves the touch areas onto the arms; before it, the probe at (2.5, 0.5) could not be relied
    // on.
    Step(0.1);

    // The display list is in drawing order, so an earlier item lies underneath. It is built anew
    // for each question, and both iterators come from that one vector, which makes comparing them
    // valid.
    auto drawnBefore = [](const std::string& first, const std::string& second) {
        std::vector<DisplayItem> items = DisplayList::Build();
        auto at = [&](const std::string& path) {
            return std::find_if(items.begin(), items.end(), [&](const DisplayItem& i) { return i.path == path; });
        };
        EXPECT_NE(at(first), items.end()) << first;
        EXPECT_NE(at(second), items.end()) << second;
        return at(first) < at(second);
    };
    EXPECT_TRUE(drawnBefore("new", "old"));
    // The picture at 0 is above the one at -1, both in drawing and for touches.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}), olderBoxes->CurrentCollider());

    // Goes from 0 to -2, below the other's -1, which swaps both answers. There is no Step() in
    // between, so the new order has to count at once.
    older->SetSortingOrder(-2);
    EXPECT_TRUE(drawnBefore("old", "new"));
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}), newerBoxes->CurrentCollider());
}

}  // namespace
