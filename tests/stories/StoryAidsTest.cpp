/*
 * Runs three small helpers of the story scenes inside the interaction fixture: a dust effect that
 * removes itself, a touch logger, and a bench that plays jump rounds on a skeleton. Each test
 * attaches the component to a node, steps the simulated clock, and then reads what is left: a live
 * reference, the captured warnings, or the animation on a track. The skeleton and its template are
 * in-memory files, so the timings depend on the durations written here.
 */
#include "tests/stories/InteractionFixture.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "stories/DustParticle.h"
#include "stories/TestRun.h"
#include "stories/TouchHandler.h"

using namespace Zentor::Dino;

namespace {

// The bench's six animations, each 1 s long.
const char* const kBenchSkeleton = R"({
  "name": "bench-skeleton",
  "bones": [ { "name": "root" } ],
  "animations": [ { "name": "anim_03", "duration": 1 }, { "name": "anim_04", "duration": 3 },
                  { "name": "anim_05", "duration": 3 }, { "name": "anim_06", "duration": 1 },
                  { "name": "anim_07", "duration": 1 }, { "name": "anim_08", "duration": 0.5 } ]
})";

class StoryAidsTest : public InteractionFixture {};

TEST_F(StoryAidsTest, ADustCopyRemovesItselfASecondAfterItStarts) {
    engine::GameObject* dust = Node("dust", 0, 0);
    dust->AddComponent<DustParticle>();
    // The Ref can still be asked after the object has removed itself, when the raw pointer must no
    // longer be used.
    engine::Ref<engine::GameObject> alive(dust);
    // The two steps bracket the limit: at 0.8 s the dust must still live, at 1.2 s it must be
    // gone.
    StepSeconds(0.8);
    EXPECT_TRUE(alive.IsAlive());
    StepSeconds(0.4);
    EXPECT_FALSE(alive.IsAlive());
}

TEST_F(StoryAidsTest, TheTouchLoggerTellsATouchThatHitsNoHandler) {
    Node("logger", 0, 0)->AddComponent<TouchHandler>();
    engine::Input::Press(0, ScreenAt(0, 0));
    StepFrames(2);
    engine::Input::Release(0);
    StepFrames(2);
    const std::vector<std::string> warnings = Warnings();
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Touch start"), warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Interaction but no hit"), warnings.end());
    // A touch that hit nothing started no interaction, so its release must not report the end of
    // one.
    EXPECT_EQ(std::find(warnings.begin(), warnings.end(), "Interaction stop"), warnings.end());
}

TEST_F(StoryAidsTest, TheJumpBenchRunsItsRoundsAndAnswersTapsByItsWindows) {
    // Both files must be in place before the picture is instantiated, because the template names
    // the skeleton asset.
    resources->files["StorySceneData/Skeletons/bench-skeleton.skel.json"] = kBenchSkeleton;
    resources->files["StorySceneData/bench.template.json"] =
        R"({"name": "bench", "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "StorySceneData/Skeletons/bench-skeleton"}]})";
    engine::GameObject* picture = engine::Instantiate(LoadStoryData::LoadPictureObject("bench"));
    engine::GameObject* runner = Node("runner", 0, 0, 2);
    runner->GetComponent<engine::PolygonCollider2D>()->SetEnabled(true);
    auto* bench = runner->AddComponent<TestRun>();
    bench->skeleton = engine::Ref<engine::skeletal::SkeletonAnimation>(picture->GetComponent<engine::skeletal::SkeletonAnimation>());
    bench->maxRounds = 2;
    engine::skeletal::AnimationState* state = bench->skeleton.Get()->AnimationState();

    StepFrames(1);
    ASSERT_TRUE(bench->IsStarted());
    // Nothing counts before the start delay.
    StepSeconds(1);
    Tap(0, 0);
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return bench->isRunning; }, 2000));
    EXPECT_EQ(bench->roundCount, 1);
    // During the run-up a tap is a plain jump on track 1, cleared when it ends.
    Tap(0, 0);
    ASSERT_NE(state->GetCurrent(1), nullptr);
    EXPECT_EQ(state->GetCurrent(1)->AnimationName(), "anim_08");
    // 0.7 s outlasts the 0.5 s of anim_08, so track 1 must be empty again.
    StepSeconds(0.7);
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    // In the interaction animation 0.32 to 0.55 s is a failed jump.
    ASSERT_TRUE(StepUntil([&] {
        auto current = state->GetCurrent(0);
        // The wait ends on the first frame at or past 0.35 s, just inside the failing window, with
        // 0.2 s to spare for the tap.
        return current != nullptr && current->AnimationName() == "anim_04" && current->AnimationTime() >= 0.35f;
    }, 400));
    Tap(0, 0);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "anim_05");
    ASSERT_TRUE(StepUntil([&] { return !bench->isRunning; }, 2000));
    EXPECT_EQ(bench->roundCount, 2);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "anim_07");
}

}  // namespace
