#include "engine/animation/skeletal/AnimationState.h"
#include "engine/animation/skeletal/Skeleton.h"
#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::skeletal;

namespace {

// root: at (10, 0) turned 90 degrees; arm: 2 along root's x, stretched 2x along its own x.
const char* const kSkeleton = R"({
  "name": "bench",
  "defaultMix": 0,
  "bones": [
    { "name": "root", "x": 10, "rotation": 90 },
    { "name": "arm", "parent": "root", "x": 2, "scaleX": 2, "length": 3 }
  ],
  "slots": [
    { "name": "arm_box", "bone": "arm", "attachment": "arm_box" },
    { "name": "picture", "bone": "root" }
  ],
  "skins": [
    { "name": "default", "attachments": {
        "arm_box": { "arm_box": { "type": "boundingbox", "vertices": [0, 0, 1, 0, 1, 1, 0, 1] } },
        "picture": { "face": { "type": "region" } } } },
    { "name": "red", "attachments": {
        "arm_box": { "arm_box": { "type": "boundingbox", "vertices": [0, 0, 2, 0, 0, 2] } } } }
  ],
  "events": [ { "name": "step" }, { "name": "land" } ],
  "animations": [
    { "name": "idle", "duration": 1 },
    { "name": "wave", "duration": 2,
      "events": [ { "name": "land", "time": 2 }, { "name": "step", "time": 0 }, { "name": "step", "time": 1 } ] },
    { "name": "jump", "duration": 1,
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    { "name": "lift", "duration": 1,
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 30 } ] } } }
  ]
})";

std::shared_ptr<SkeletonData> LoadBench() {
    std::string error;
    auto data = SkeletonData::Parse(kSkeleton, "fallback", error);
    EXPECT_TRUE(data != nullptr) << error;
    return data;
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Records every state-level callback as "kind:animation[:event@time]".
struct Recorder {
    std::vector<std::string> lines;

    void Attach(AnimationState& state) {
        auto line = [this](const char* kind) {
            return [this, kind](TrackEntry& entry) { lines.push_back(std::string(kind) + ":" + entry.AnimationName()); };
        };
        state.Callbacks().start = line("start");
        state.Callbacks().interrupt = line("interrupt");
        state.Callbacks().end = line("end");
        state.Callbacks().complete = line("complete");
        state.Callbacks().event = [this](TrackEntry& entry, const AnimationEvent& event) {
            lines.push_back("event:" + entry.AnimationName() + ":" + event.name + "@" + std::to_string(event.time));
        };
    }

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class SkeletalStateTest : public ::testing::Test {
protected:
    std::shared_ptr<SkeletonData> m_data = LoadBench();
    AnimationState m_state{m_data};
    Recorder m_recorder;

    void SetUp() override { m_recorder.Attach(m_state); }

    void Step(float dt, int frames) {
        for (int i = 0; i < frames; ++i) m_state.Update(dt);
    }
};

}  // namespace

TEST(SkeletonDataTest, ParsesLookupsAndDefaults) {
    auto data = LoadBench();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name(), "bench");
    ASSERT_TRUE(data->FindAnimation("wave"));
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->Duration(), 2.0f);
    EXPECT_TRUE(data->HasAnimation("idle"));
    EXPECT_FALSE(data->HasAnimation("Idle"));
    EXPECT_EQ(data->FindBone("arm")->parent, data->FindBoneIndex("root"));
    EXPECT_FLOAT_EQ(data->FindBone("arm")->scaleY, 1.0f);
    EXPECT_EQ(data->FindSlot("arm_box")->attachment, "arm_box");
    EXPECT_TRUE(data->FindSkin("red"));
    EXPECT_EQ(data->DefaultSkin().name, "default");

    // Events come out in time order whatever the file order.
    const auto& events = data->FindAnimation("wave")->Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "step");
    EXPECT_EQ(events[2].name, "land");

    // A file with only animations is enough; the name falls back to the given one and a
    // default skin always exists.
    std::string error;
    auto minimal = SkeletonData::Parse(R"({"animations":[{"name":"a","duration":0.5}]})", "dino", error);
    ASSERT_TRUE(minimal) << error;
    EXPECT_EQ(minimal->Name(), "dino");
    EXPECT_EQ(minimal->DefaultSkin().name, "default");
}

TEST(SkeletonDataTest, MalformedDataNamesTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"bones": [)", "malformed JSON at line 1, column 12"},
        {R"([1, 2])", "expected an object"},
        {R"({"bones": {}})", "bones: expected an array"},
        {R"({"bones": [{"x": 1}]})", "bones[0].name: missing"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name: duplicate bone \"a\""},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0].parent: no earlier bone named \"b\""},
        {R"({"bones": [{"name": "a", "rotation": "90"}]})", "bones[0].rotation: expected a number"},
        {R"({"bones": [{"name": "a", "x": 1e300}]})", "bones[0].x: number out of range"},
        {R"({"slots": [{"name": "s", "bone": "nope"}]})", "slots[0].bone: no bone named \"nope\""},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "default", "attachments": {"s": {}}}]})",
         "skins[0].attachments.s: no slot named \"s\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertices": [0, 0, 1]}}}}]})",
         "skins[0].attachments.s.box.vertices: expected x, y pairs"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertices": [0, 0, 1, 1]}}}}]})",
         "skins[0].attachments.s.box.vertices: needs at least three points"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "mesh"}}}}]})",
         "skins[0].attachments.s.box.type: unknown type \"mesh\""},
        {R"({"animations": [{"name": "a"}]})", "animations[0].duration: missing"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "animations[0].duration: must not be negative"},
        {R"({"bones": [{"name": "b"}], "animations": [{"name": "a", "duration": 1,
             "bones": {"b": {"rotate": [{"time": 0.5}, {"time": 0.25}]}}}]})",
         "animations[0].bones.b.rotate[1].time: keys must be in time order"},
        {R"({"bones": [{"name": "b"}], "animations": [{"name": "a", "duration": 1, "bones": {"b": {"shear": []}}}]})",
         "animations[0].bones.b.shear: unknown timeline"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "hop", "time": 0}]}]})",
         "animations[0].events[0].name: no event named \"hop\""},
        {R"({"events": [{"name": "hop"}], "animations": [{"name": "a", "duration": 1, "events": [{"name": "hop", "time": 2}]}]})",
         "animations[0].events[0].time: must lie within the animation's duration"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto data = SkeletonData::Parse(c.json, "bad", error);
        EXPECT_EQ(data, nullptr) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got \"" << error << "\" for " << c.json;
    }
}

TEST(SkeletonTest, ChildBoneWorldTransform) {
    Skeleton skeleton(LoadBench());
    Bone* arm = skeleton.FindBone("arm");
    ASSERT_TRUE(arm);
    ExpectNear(arm->WorldPosition(), {10, 2});
    EXPECT_NEAR(arm->WorldRotation(), 90, 1e-4f);
    EXPECT_NEAR(arm->WorldScaleX(), 2, 1e-5f);
    EXPECT_NEAR(arm->WorldScaleY(), 1, 1e-5f);
    ExpectNear(arm->LocalToWorld({1, 0}), {10, 4});
    ExpectNear(arm->LocalToWorld({0, 1}), {9, 2});
    ExpectNear(arm->WorldToLocal({9, 2}), {0, 1});

    // Local changes show only after the world transform is recomputed.
    arm->SetRotation(90);
    ExpectNear(arm->LocalToWorld({1, 0}), {10, 4});
    skeleton.UpdateWorldTransform();
    ExpectNear(arm->LocalToWorld({1, 0}), {8, 2});

    // Flipping the skeleton mirrors every bone; the setup pose comes back on request.
    skeleton.SetToSetupPose();
    skeleton.SetScale(-1, 1);
    skeleton.UpdateWorldTransform();
    ExpectNear(arm->WorldPosition(), {-10, 2});
    ExpectNear(arm->LocalToWorld({0, 1}), {-9, 2});
}

TEST(SkeletonTest, BoundingBoxPolygonInSkeletonSpace) {
    Skeleton skeleton(LoadBench());
    std::vector<Vector2> polygon = skeleton.BoundingBoxPolygon("arm_box");
    ASSERT_EQ(polygon.size(), 4u);
    ExpectNear(polygon[0], {10, 2});
    ExpectNear(polygon[1], {10, 4});
    ExpectNear(polygon[2], {9, 4});
    ExpectNear(polygon[3], {9, 2});

    // The skin's attachment of the same name takes over; the default skin stays the fallback.
    EXPECT_EQ(skeleton.SkinName(), "default");
    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.SkinName(), "red");
    polygon = skeleton.BoundingBoxPolygon("arm_box");
    ASSERT_EQ(polygon.size(), 3u);
    ExpectNear(polygon[1], {10, 6});
    ExpectNear(polygon[2], {8, 2});
    EXPECT_EQ(skeleton.BoundingBoxes(skeleton.FindSlot("arm_box")->Index()).size(), 1u);
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_EQ(skeleton.SkinName(), "red");

    // A region attachment, no attachment and an unknown slot give no outline.
    EXPECT_TRUE(skeleton.BoundingBoxPolygon("picture").empty());
    ASSERT_TRUE(skeleton.SetAttachment("picture", "face"));
    EXPECT_TRUE(skeleton.BoundingBoxPolygon("picture").empty());
    EXPECT_FALSE(skeleton.SetAttachment("picture", "missing"));
    EXPECT_TRUE(skeleton.BoundingBoxPolygon("nope").empty());
}

TEST_F(SkeletalStateTest, QueueTiming) {
    struct Case {
        const char* first;
        bool loop;
        float delay;
        float switchAt;  // first entry's track time when the queued one takes over
    };
    const Case cases[] = {
        {"wave", false, 0.5f, 0.5f},   // played delay seconds
        {"wave", false, 0.0f, 2.0f},   // at the end
        {"wave", false, -0.5f, 1.5f},  // end plus a negative delay
        {"wave", false, -5.0f, 0.0f},  // never before the start
        {"idle", true, 2.5f, 2.5f},    // counts across loops
        {"idle", true, 0.0f, 1.0f},    // a loop's end is its first pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " delay " << c.delay);
        m_state.ClearTracks();
        TrackEntryPtr first = m_state.SetAnimation(0, c.first, c.loop);
        TrackEntryPtr next = m_state.AddAnimation(0, "jump", false, c.delay);
        ASSERT_TRUE(first && next);
        EXPECT_FLOAT_EQ(next->Delay(), c.switchAt);
        EXPECT_EQ(first->Next(), next);

        // Stepping: the switch happens in the frame that reaches the delay.
        float played = 0;
        while (m_state.GetCurrent(0) == first) {
            m_state.Update(0.25f);
            played += 0.25f;
            ASSERT_LE(played, 10.0f);
        }
        EXPECT_EQ(m_state.GetCurrent(0), next);
        EXPECT_FLOAT_EQ(first->TrackTime(), c.switchAt);
        EXPECT_FLOAT_EQ(next->TrackTime(), played - c.switchAt);
    }

    // One large step walks through a chain of queued entries and carries the rest over.
    m_state.ClearTracks();
    m_state.SetAnimation(0, "wave", false);
    m_state.AddAnimation(0, "idle", true, 0);
    TrackEntryPtr last = m_state.AddAnimation(0, "jump", false, 0.5f);
    m_state.Update(3.0f);
    EXPECT_EQ(m_state.GetCurrent(0), last);
    EXPECT_FLOAT_EQ(last->TrackTime(), 0.5f);

    // On an empty track a queued entry starts at once, whatever the delay.
    m_recorder.lines.clear();
    TrackEntryPtr immediate = m_state.AddAnimation(2, "idle", true, 4.0f);
    EXPECT_EQ(m_state.GetCurrent(2), immediate);
    EXPECT_FLOAT_EQ(immediate->Delay(), 0.0f);
    EXPECT_EQ(m_recorder.lines, std::vector<std::string>{"start:idle"});
    EXPECT_EQ(m_state.TrackCount(), 3);
}

TEST_F(SkeletalStateTest, LoopWrapsAndOneShotClampsAndHolds) {
    Skeleton skeleton(m_data);
    TrackEntryPtr loop = m_state.SetAnimation(0, "idle", true);
    TrackEntryPtr once = m_state.SetAnimation(1, "jump", false);
    Step(0.25f, 10);
    EXPECT_FLOAT_EQ(loop->TrackTime(), 2.5f);
    EXPECT_FLOAT_EQ(loop->AnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(loop->AnimationEnd(), 1.0f);
    EXPECT_FLOAT_EQ(once->AnimationTime(), 1.0f);
    EXPECT_TRUE(once->IsComplete());
    EXPECT_EQ(m_state.GetCurrent(1), once);

    // The last pose holds after the end.
    m_state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 90, 1e-4f);
    EXPECT_EQ(m_recorder.Count("complete:jump"), 1);
    EXPECT_EQ(m_recorder.Count("end:jump"), 0);
}

TEST_F(SkeletalStateTest, CompleteFiresOncePerLoop) {
    m_state.SetAnimation(0, "idle", true);
    Step(0.25f, 12);  // three passes, landing exactly on the third end
    EXPECT_EQ(m_recorder.Count("complete:idle"), 3);
    m_state.Update(0);
    EXPECT_EQ(m_recorder.Count("complete:idle"), 3);

    m_recorder.lines.clear();
    m_state.SetAnimation(0, "idle", true);
    m_state.Update(3.5f);
    EXPECT_EQ(m_recorder.Count("complete:idle"), 3);

    m_recorder.lines.clear();
    m_state.SetAnimation(0, "wave", false);
    Step(0.75f, 8);
    EXPECT_EQ(m_recorder.Count("complete:wave"), 1);
}

TEST_F(SkeletalStateTest, EventsFireOncePerPassWhateverTheStep) {
    auto run = [this](float dt, int frames) {
        m_state.ClearTracks();
        m_state.SetAnimation(0, "wave", true);
        m_recorder.lines.clear();
        Step(dt, frames);
        return m_recorder.lines;
    };
    const std::vector<std::string> expected = {
        "event:wave:step@0.000000", "event:wave:step@1.000000", "event:wave:land@2.000000", "complete:wave",
        "event:wave:step@0.000000", "event:wave:step@1.000000", "event:wave:land@2.000000", "complete:wave",
        "event:wave:step@0.000000", "event:wave:step@1.000000",
    };
    EXPECT_EQ(run(5.0f, 1), expected);
    EXPECT_EQ(run(0.125f, 40), expected);
    EXPECT_EQ(run(2.5f, 2), expected);

    // A one-shot fires its events in its single pass only.
    m_state.ClearTracks();
    m_state.SetAnimation(0, "wave", false);
    m_recorder.lines.clear();
    m_state.Update(9.0f);
    EXPECT_EQ(m_recorder.Count("event:wave:step@0.000000"), 1);
    EXPECT_EQ(m_recorder.Count("event:wave:land@2.000000"), 1);

    // Per-entry listeners see the same, before the state's.
    TrackEntryPtr entry = m_state.SetAnimation(0, "wave", true);
    std::vector<std::string> order;
    entry->Callbacks().event = [&](TrackEntry&, const AnimationEvent& event) { order.push_back("entry:" + event.name); };
    m_state.Callbacks().event = [&](TrackEntry&, const AnimationEvent& event) { order.push_back("state:" + event.name); };
    m_state.Update(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"entry:step", "state:step"}));
}

TEST_F(SkeletalStateTest, SetAnimationFromInsideCallbacks) {
    TrackEntryPtr wave = m_state.SetAnimation(0, "wave", false);
    TrackEntryPtr jump;
    wave->Callbacks().complete = [&](TrackEntry& entry) {
        jump = m_state.SetAnimation(entry.TrackIndex(), "jump", false);
        // Delivered after this callback returns, not inside it.
        EXPECT_EQ(m_recorder.Count("start:jump"), 0);
    };
    m_recorder.lines.clear();
    m_state.Update(2.25f);
    ASSERT_TRUE(jump);
    EXPECT_EQ(m_state.GetCurrent(0), jump);
    // Time past the end is not carried into an entry set from a callback.
    EXPECT_FLOAT_EQ(jump->TrackTime(), 0.0f);
    EXPECT_EQ(m_recorder.lines, (std::vector<std::string>{
        "event:wave:step@0.000000", "event:wave:step@1.000000", "event:wave:land@2.000000",
        "complete:wave", "interrupt:wave", "end:wave", "start:jump"}));

    // An event listener may replace its own entry; the events already recorded still arrive.
    m_state.Callbacks().event = [&](TrackEntry& entry, const AnimationEvent& event) {
        m_recorder.lines.push_back("event:" + event.name);
        if (entry.AnimationName() == "wave" && event.name == "step") m_state.SetAnimation(0, "idle", true);
    };
    m_state.SetAnimation(0, "wave", false);
    m_recorder.lines.clear();
    m_state.Update(1.0f);
    EXPECT_EQ(m_state.GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(m_recorder.lines, (std::vector<std::string>{
        "event:step", "event:step", "interrupt:wave", "end:wave", "start:idle", "interrupt:idle", "end:idle", "start:idle"}));
}

TEST_F(SkeletalStateTest, MixEmptyClearAndUnknownNames) {
    Skeleton skeleton(m_data);
    m_state.SetAnimation(0, "lift", true);
    m_state.SetDefaultMix(0.5f);
    TrackEntryPtr jump = m_state.SetAnimation(0, "jump", false);
    EXPECT_FLOAT_EQ(jump->MixDuration(), 0.5f);
    ASSERT_TRUE(jump->MixingFrom());
    m_state.Update(0.25f);
    m_state.Apply(skeleton);
    // Half way from lift's 30 degrees to jump's 22.5 at 0.25 s.
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 26.25f, 1e-3f);
    EXPECT_EQ(m_recorder.Count("end:lift"), 0);
    m_state.Update(0.25f);
    EXPECT_EQ(m_recorder.Count("end:lift"), 1);
    EXPECT_FALSE(jump->MixingFrom());

    // An empty animation with no mix ends the entry at once; clearing ends the empty one.
    m_state.SetAnimation(1, "idle", false);
    m_recorder.lines.clear();
    TrackEntryPtr empty = m_state.SetEmptyAnimation(1, 0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_FLOAT_EQ(empty->AnimationEnd(), 0.0f);
    m_state.ClearTrack(1);
    EXPECT_EQ(m_state.GetCurrent(1), nullptr);
    EXPECT_EQ(m_state.TrackCount(), 2);
    EXPECT_EQ(m_recorder.lines, (std::vector<std::string>{
        "interrupt:idle", "end:idle", "start:<empty>", "end:<empty>"}));

    // Unknown names change nothing and go to the engine log only.
    std::vector<std::string> log;
    int sink = Debug::AddSink([&](LogLevel level, const std::string& line) {
        log.push_back(std::to_string(static_cast<int>(level)) + line);
    });
    EXPECT_EQ(m_state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(m_state.AddAnimation(0, "fly", true, 0), nullptr);
    EXPECT_EQ(m_state.SetAnimation(-1, "idle", true), nullptr);
    Debug::RemoveSink(sink);
    EXPECT_EQ(m_state.GetCurrent(0), jump);
    ASSERT_EQ(log.size(), 3u);
    for (const std::string& line : log) EXPECT_EQ(line[0] - '0', static_cast<int>(LogLevel::Engine)) << line;
}

TEST_F(SkeletalStateTest, TimeScalesMultiply) {
    TrackEntryPtr entry = m_state.SetAnimation(0, "wave", true);
    m_state.SetTimeScale(2);
    entry->SetTimeScale(0.5f);
    m_state.Update(0.75f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.75f);
    m_state.SetTimeScale(0);
    m_state.Update(1.0f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.75f);
}

namespace {

// Track 1 plays over track 0 (a later track wins the bones both key); emptying it with a mix
// fades it out to what track 0 poses, clearing it gives track 0 back at once.
TEST_F(SkeletalStateTest, TrackOneLaysOverTrackZeroUntilEmptiedOrCleared) {
    Skeleton skeleton(m_data);
    auto arm = [&] {
        m_state.Apply(skeleton);
        return skeleton.FindBone("arm")->Rotation();
    };
    m_state.SetAnimation(0, "lift", true);
    TrackEntryPtr jump = m_state.SetAnimation(1, "jump", false);
    m_state.Update(0.5f);
    EXPECT_NEAR(arm(), 45, 1e-3f);
    EXPECT_EQ(m_state.TrackCount(), 2);

    TrackEntryPtr empty = m_state.SetEmptyAnimation(1, 0.5f);
    EXPECT_EQ(empty->MixingFrom(), jump);
    m_state.Update(0.25f);
    // Half way out: jump (now at 0.75 s, 67.5 degrees) weighs half over lift's 30.
    EXPECT_NEAR(arm(), 30 + (67.5f - 30) * 0.5f, 1e-3f);
    m_state.Update(0.25f);
    EXPECT_EQ(empty->MixingFrom(), nullptr);
    EXPECT_NEAR(arm(), 30, 1e-3f);
    EXPECT_EQ(m_recorder.Count("end:jump"), 1);

    m_state.SetAnimation(1, "jump", false);
    m_state.Update(1.0f);
    EXPECT_NEAR(arm(), 90, 1e-3f);
    m_state.ClearTrack(1);
    EXPECT_EQ(m_state.GetCurrent(1), nullptr);
    EXPECT_NEAR(arm(), 30, 1e-3f);
    EXPECT_EQ(m_state.GetCurrent(0)->AnimationName(), "lift");
}

// The default mix is what new entries get; an entry's own mix duration, changed before it
// starts or while it mixes in, is the one it goes by.
TEST_F(SkeletalStateTest, AnEntrysOwnMixDurationOverridesTheDefault) {
    Skeleton skeleton(m_data);
    m_state.SetDefaultMix(0.5f);
    m_state.SetAnimation(0, "lift", true);
    TrackEntryPtr jump = m_state.SetAnimation(0, "jump", false);
    ASSERT_NE(jump->MixingFrom(), nullptr);
    // Cut short while mixing: the next update ends the mix and jump poses alone.
    jump->SetMixDuration(0);
    m_state.Update(0.1f);
    EXPECT_EQ(jump->MixingFrom(), nullptr);
    m_state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 9, 1e-3f);

    // A queued entry given its own mix mixes in over that when it takes over.
    TrackEntryPtr lift = m_state.AddAnimation(0, "lift", true, 0);
    EXPECT_FLOAT_EQ(lift->MixDuration(), 0.5f);
    lift->SetMixDuration(0.2f);
    m_state.Update(0.9f);  // jump ends and lift takes over, 0 s into its mix
    ASSERT_EQ(m_state.GetCurrent(0), lift);
    m_state.Update(0.1f);
    m_state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 90 + (30 - 90) * 0.5f, 1e-3f);
    m_state.Update(0.1f);
    EXPECT_EQ(lift->MixingFrom(), nullptr);
}

}  // namespace
