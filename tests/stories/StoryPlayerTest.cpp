/*
 * Checks how the view plays scenes and actions: their timing, animations, sounds, subtitles,
 * pausing and history. Tests build scenes from action records and pass them to PlayStory, which
 * skips the loading screen and starts the first action within the call. They then step frames and
 * compare game time, log lines and the sound transcript with values worked out from the known clip
 * and animation lengths. The order of the transcript and the number of equal lines matter too, as
 * they show when a sound went on instead of starting again.
 */
#include "tests/stories/StoryFixture.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// One frame in seconds, the unit for the tolerances below; 3 frames are 0.025 seconds.
constexpr double kFrame = 1.0 / 120;

// Every test starts on the selection screen with nothing playing, and PlayStory takes it from
// there.
class StoryPlayerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
    }

    // Seconds from now until the view plays the action.
    double SecondsUntilAction(int a_iActionId) {
        // Measured in game time, so the result does not depend on how fast the test machine is. If
        // the action never comes, the failure is recorded and the full waiting time returned,
        // which then misses the caller's expected value as well.
        const double start = Now();
        EXPECT_TRUE(StepUntilAction(a_iActionId));
        return Now() - start;
    }
};

// How long an action of each kind plays before the next one starts: the larger of its
// animation (a looping start animation counts one cycle only for AUTO) and its narration,
// then its own way of going on.
struct ChainCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must
    // differ from case to case.
    const char* name;
    SceneAction kind;
    const char* start;
    const char* voiceOver;
    float voDelay;
    float delayForNext;
    double expected;  // seconds from the action's start to the next one's
};

// Takes the booted app from the player fixture and adds the table of cases to it.
class ChainingTest : public StoryPlayerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainingTest, TheNextActionStartsAfterTheAnimationOrTheNarrationAndTheWayOn) {
    const ChainCase& c = GetParam();
    ActionData first = Action(1, c.kind, 2, c.start, "", c.voiceOver);
    first.VODelay = c.voDelay;
    first.DelayForNextAction = c.delayForNext;
    // Action 2 is a NEXT action, which waits for its button, so the story stays there once it has
    // been reached and the measurement can't run past it.
    PlayStory(Scene(1, {first, Action(2, SceneAction::NEXT, 3, "wave")}));
    ASSERT_EQ(View()->CurrActionId(), 1);
    EXPECT_NEAR(SecondsUntilAction(2), c.expected, 3 * kFrame);
}

// Each expected time is the longer of animation and narration plus the wait afterwards.
// AutoNarrationLonger: max(2, 5) = 5. AutoAnimationLonger: max(2, 0.5) = 2. AutoWithoutNarration:
// 0.5 for "short" alone. DelayWaitsAfterTheAction: 2 + 1.5 = 3.5. DelayAfterNarration: max(0.5, 2)
// + 0.25 = 2.25. AutoLoopCountsOneCycle: the voice delay of 0.5 lies inside the 3-second cycle, so
// the total stays 3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChainingTest,
    ::testing::Values(ChainCase{"AutoNarrationLonger", SceneAction::AUTO, "wave", "vo_five", 0, 0, 5.0},
                      ChainCase{"AutoAnimationLonger", SceneAction::AUTO, "wave", "vo_half", 0, 0, 2.0},
                      // A looping start animation still counts one cycle for AUTO, less the delay.
                      ChainCase{"AutoLoopCountsOneCycle", SceneAction::AUTO, "spin_LOOP", "vo_half", 0.5f, 0, 3.0},
                      ChainCase{"AutoWithoutNarration", SceneAction::AUTO, "short", "", 0, 0, 0.5},
                      ChainCase{"DelayWaitsAfterTheAction", SceneAction::DELAY, "wave", "", 0, 1.5f, 3.5},
                      ChainCase{"DelayAfterNarration", SceneAction::DELAY, "short", "vo_two", 0, 0.25f, 2.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryPlayerTest, NextWaitsForItsButtonAndALoopingStartShowsItAtOnce) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "idle_loop", "", "vo_five"), Action(2, SceneAction::NEXT, 9, "wave")}));
    // The going-on of a looping NEXT action starts while its narration plays.
    EXPECT_FALSE(NextButtonShown());
    // The button is shown by a routine that needs one frame, long before the 5 seconds of
    // narration are over.
    StepFrames(1);
    EXPECT_TRUE(NextButtonShown());
    // Twice the length of the narration, to show that a NEXT action does not go on by itself.
    StepSeconds(10);
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_EQ(PlayScreen()->interactionButton.Get()->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
              "Next");
    // Narration over, the subtitle is gone; the button stays until pressed.
    EXPECT_EQ(Subtitle(), "<hidden>");
    ASSERT_TRUE(PressButton("NextButton"));
    // The press starts the next action directly, so no frame is stepped before this check.
    EXPECT_EQ(View()->CurrActionId(), 2);
    EXPECT_FALSE(NextButtonShown());
    // A non-looping NEXT action shows its button once its animation has played.
    StepSeconds(1.5);
    EXPECT_FALSE(NextButtonShown());
    StepSeconds(0.6);
    EXPECT_TRUE(NextButtonShown());
}

TEST_F(StoryPlayerTest, PressingNextEarlyLeavesTheNextActionItsOwnSoundAndSubtitle) {
    ActionData looping = Action(1, SceneAction::NEXT, 2, "idle_loop", "", "vo_five");
    // With this delay the first narration would begin after a second, well after the button has
    // been pressed and action 2 has taken over.
    looping.VODelay = 1;
    PlayStory(Scene(1, {looping, Action(2, SceneAction::NEXT, 3, "wave", "", "vo_two")}));
    StepFrames(2);
    ASSERT_TRUE(PressButton("NextButton"));
    // The first action's routine is still in its delay; it must neither speak, nor write, nor hide.
    std::vector<std::string> shown;
    // 360 frames are 3 seconds, enough for the first action's 1-second delay and the whole
    // 2-second narration of the second. The subtitle is recorded every frame so that even a single
    // wrong frame is caught.
    for (int frame = 0; frame < 360; ++frame) {
        StepFrames(1);
        shown.push_back(Subtitle());
    }
    EXPECT_FALSE(HasTranscript("audio play vo_five volume 1 loop 0"));
    EXPECT_TRUE(HasTranscript("audio play vo_two volume 1 loop 0"));
    // The word "one" stands in the text of vo_five but not in that of vo_two, so finding it would
    // mean that the first action had written its subtitle.
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(),
                             [](const std::string& s) { return s.find("one") != std::string::npos; }));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "<color=#FFFFFFFF></color><color=#EA3461FF>first</color> "), shown.end());
    EXPECT_NE(shown[150], "<hidden>") << "1.25 s on, past the first action's delay, the second's subtitle still shows";
}

TEST_F(StoryPlayerTest, TheLastActionEndsTheSceneAndTheSceneChainEndsTheStory) {
    auto second = Scene(2, {Action(1, SceneAction::AUTO, 7, "short")});
    // An id no action bears ends the scene; two actions of one id play the first.
    ActionData shadowed = Action(2, SceneAction::AUTO, 5, "wave");
    // The two actions with id 2 differ in their successors, 99 and 5, and so the value read
    // further down tells which of them was picked. Neither 99 nor 5 exists in this scene.
    auto first = Scene(1, {Action(1, SceneAction::AUTO, 2, "short"), Action(2, SceneAction::AUTO, 99, "short"), shadowed});
    first->NextSceneData = second;
    // Given a name of its own so that the two completion keys can be told apart; otherwise both
    // scenes would carry the name set by Scene.
    second->StoryName = "test_story_ending_scene";
    PlayStory(first);
    // "short" lasts half a second, so 0.6 seconds is just past the change to action 2 and before
    // that one ends too.
    StepSeconds(0.6);
    EXPECT_EQ(View()->CurrActionId(), 2);
    EXPECT_EQ(View()->currActionData->NextActionId, 99);
    ASSERT_TRUE(StepUntil([this] { return View()->CurrSceneId() == 2; }, 200));
    ASSERT_TRUE(StepUntil([this] { return HasLog(LogLevel::Info, "[OnSceneFinished] : Chapter Over as no more scenes."); },
                          200));
    // The completion mark goes under the name of the scene that ended the story.
    EXPECT_EQ(engine::Prefs::GetInt("test_story_ending_scene", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("test_story_done", 0), 0);
}

TEST_F(StoryPlayerTest, ScenesOfOnePictureKeepItAndTheirMusicAnotherPictureReplacesIt) {
    auto third = Scene(3, {Action(1, SceneAction::NEXT, 2, "wave")}, OTHER_PICTURE);
    auto second = Scene(2, {Action(1, SceneAction::AUTO, 2, "short")});
    auto first = Scene(1, {Action(1, SceneAction::AUTO, 2, "short")});
    first->BGMusicAudioFileName = "test_music";
    second->BGMusicAudioFileName = "test_music";
    third->BGMusicAudioFileName = "test_music_b";
    first->NextSceneData = second;
    second->NextSceneData = third;
    PlayStory(first);
    engine::GameObject* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(PictureSkeleton()->SortingOrder(), -1);
    ASSERT_TRUE(StepUntil([this] { return View()->CurrSceneId() == 2; }, 200));
    EXPECT_EQ(Picture(), picture);
    // Exactly one start of the music means that it carried on into scene 2 instead of beginning
    // again.
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "audio play test_music volume 0.3 loop 1"), 1);

    ASSERT_TRUE(StepUntil([this] { return View()->CurrSceneId() == 3; }, 200));
    // Taken while the old picture still exists. Unlike the raw pointer, the Ref can be asked later
    // whether its object is still alive.
    engine::Ref<engine::GameObject> old(picture);
    EXPECT_NE(Picture(), picture);
    // The old picture stays on top a moment, then goes.
    EXPECT_EQ(old.Get()->GetComponent<engine::skeletal::SkeletonAnimation>()->SortingOrder(), 0);
    EXPECT_EQ(PictureSkeleton()->SortingOrder(), -1);
    StepSeconds(0.1);
    EXPECT_TRUE(old.IsAlive());
    StepSeconds(0.1);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(HasTranscript("audio play test_music_b volume 0.3 loop 1"));
}

TEST_F(StoryPlayerTest, AMissingPictureIsReportedAndEndsItsScene) {
    auto after = Scene(3, {Action(1, SceneAction::NEXT, 2, "wave")});
    auto unnamed = Scene(2, {Action(1, SceneAction::AUTO, 2, "short")}, "");
    auto missing = Scene(1, {Action(1, SceneAction::AUTO, 2, "short")}, "no_such_picture");
    missing->NextSceneData = unnamed;
    unnamed->NextSceneData = after;
    // Both scenes without a picture are passed over inside this one call, which is why the
    // warnings and scene 3 can be checked without stepping a frame.
    PlayStory(missing);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "WWWWWWWWWW :: [DinoStoryView/Play] : No scene picture template StorySceneData/no_such_picture",
                              "WWWWWWWWWW :: [DinoStoryView/Play] : Picture name of scene 2 is empty"}));
    EXPECT_EQ(View()->CurrSceneId(), 3);
    EXPECT_EQ(View()->CurrActionId(), 1);

    // Scenes without pictures that lead back to each other end the story instead of looping.
    ClearCaptured();
    auto a = Scene(4, {Action(1, SceneAction::AUTO, 2)}, "no_such_picture");
    auto b = Scene(5, {Action(1, SceneAction::AUTO, 2)}, "no_such_picture");
    // Links the scenes in a circle, 4 to 5 and back to 4. As neither can show anything, no frame
    // would ever pass between them, so the view has to notice the repetition itself.
    a->NextSceneData = b;
    b->NextSceneData = a;
    PlayStory(a);
    EXPECT_TRUE(HasLog(LogLevel::Warning,
                       "WWWWWWWWWW :: [DinoStoryView/Play] : The scenes without pictures loop, the story ends here"));
    // The story has ended, so the view no longer holds a scene.
    EXPECT_EQ(View()->currSceneActionData, nullptr);
}

TEST_F(StoryPlayerTest, AnUnknownStartAnimationFallsBackToTheIdleAnimation) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "no_such_animation", "idle_loop")}));
    // Compares the complete list, so an additional warning or a different order fails as well.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "WWWWWWWWWW :: [DinoStoryView/PlayActionData] : No animation no_such_animation in test-skeleton",
                              "WWWWWWWWWWW :: SHOULD NOT EVER COME HERE :: actionData.StartAnimationName was not found"}));
    EXPECT_EQ(View()->CurrAnimation(), "idle_loop");
    // The fallback is started as a looping track, so the picture keeps moving while the action
    // waits for its button.
    EXPECT_TRUE(PictureSkeleton()->AnimationState()->GetCurrent(0)->Loop());
}

TEST_F(StoryPlayerTest, TheIdleAnimationFollowsTheStartAnimationAtItsEnd) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "wave", "idle_loop")}));
    EXPECT_EQ(View()->CurrAnimation(), "wave");
    // Looks at 1.9 and then 2.1 seconds, on either side of the 2-second end of "wave".
    StepSeconds(1.9);
    EXPECT_EQ(View()->CurrAnimation(), "wave");
    StepSeconds(0.2);
    EXPECT_EQ(View()->CurrAnimation(), "idle_loop");
}

TEST_F(StoryPlayerTest, EffectsPlayInOrderWithTheirDelaysAddingUpAndTheBackgroundEffectLoops) {
    ActionData first = Action(1, SceneAction::AUTO, 2, "wave");
    first.BGSFXFileName = "test_bg";
    // Each delay counts from the effect before it: test_sfx is due at 0.5 seconds and missing_sfx
    // at 0.5 + 1.0 = 1.5. Both fall within the 2 seconds of "wave", so action 1 is still playing.
    // The missing clip gives a warning in the log at the time it was due.
    first.SFXDatas = {{0.5f, "test_sfx"}, {1.0f, "missing_sfx"}, {0, ""}};
    ActionData second = Action(2, SceneAction::AUTO, 3, "wave");
    second.BGSFXFileName = "test_bg";
    ActionData third = Action(3, SceneAction::NEXT, 4, "wave");
    PlayStory(Scene(1, {first, second, third}));
    const double start = Now();
    ASSERT_TRUE(StepUntil([this] { return HasTranscript("audio oneshot test_sfx volume 1"); }, 200));
    EXPECT_NEAR(Now() - start, 0.5 + kFrame, 2 * kFrame);  // pooled effects start a frame later
    ASSERT_TRUE(StepUntil([this] {
        return HasLog(LogLevel::Warning, "[DinoStoryView/StartPlayingSFX] : No SFX file found for fileName = missing_sfx");
    }, 200));
    EXPECT_NEAR(Now() - start, 1.5, 2 * kFrame);
    EXPECT_TRUE(HasTranscript("audio play test_bg volume 1 loop 1"));
    // The same background effect goes on through the next action; none stops it.
    ASSERT_TRUE(StepUntilAction(3));
    StepFrames(2);
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "audio play test_bg volume 1 loop 1"), 1);
    EXPECT_TRUE(HasTranscript("audio stop test_bg"));
}

// Word by word: each word of a sentence lit in turn for its share of the narration, less a
// second; without a narration one frame each.
TEST_F(StoryPlayerTest, SubtitlesLightWordByWordOverTheNarration) {
    // The words already spoken come first in white, followed by the current word in the highlight
    // colour and a space. For the first word the white part is empty but its tags are still
    // written, and the comparison is exact.
    const std::string lit[] = {"<color=#FFFFFFFF></color><color=#EA3461FF>one</color> ",
                               "<color=#FFFFFFFF>one </color><color=#EA3461FF>two</color> ",
                               "<color=#FFFFFFFF>one two </color><color=#EA3461FF>three</color> "};
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "short", "", "vo_five"), Action(2, SceneAction::NEXT, 3, "wave", "", "no_clip")}));
    // The narration starts after one frame and a moment.
    ASSERT_TRUE(StepUntil([this] { return Subtitle() != "<hidden>"; }, 10));
    const double start = Now();
    EXPECT_EQ(Subtitle(), lit[0]);
    // (5 - 1) / 3: the narration's 5 seconds less one, shared among three words.
    EXPECT_TRUE(HasLog(LogLevel::Info, "Sentences Length= 1, timeForS = 1.3333334"));
    for (int word = 1; word < 3; ++word) {
        ASSERT_TRUE(StepUntil([&] { return Subtitle() == lit[word]; }, 400));
        // The second word is due at 1.33 seconds and the third at 2.67, counted from the first.
        EXPECT_NEAR(Now() - start, word * 4.0 / 3, 2 * kFrame);
    }
    // After 3 * 1.33 = 4 seconds the sentence stands without markup for the second that was held
    // back, and at 5 seconds it disappears together with the narration.
    ASSERT_TRUE(StepUntil([this] { return Subtitle() == "one two three"; }, 400));
    EXPECT_NEAR(Now() - start, 4.0, 2 * kFrame);
    ASSERT_TRUE(StepUntil([this] { return Subtitle() == "<hidden>"; }, 400));
    EXPECT_NEAR(Now() - start, 5.0, 2 * kFrame);

    ASSERT_TRUE(PressButton("NextButton"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[DinoStoryView/PlayActionData] : No audio file found for audioFileName = no_clip"));
    ASSERT_TRUE(StepUntil([this] { return Subtitle() != "<hidden>"; }, 10));
    // Without a clip there is no length to share out, so each word gets zero seconds and moves on
    // with every frame.
    EXPECT_TRUE(HasLog(LogLevel::Info, "Sentences Length= 1, timeForS = 0"));
    StepFrames(1);
    EXPECT_EQ(Subtitle(), "<color=#FFFFFFFF>a </color><color=#EA3461FF>b</color> ");
    // The first frame lights "c", and the second shows the finished sentence without markup.
    StepFrames(2);
    EXPECT_EQ(Subtitle(), "a b c");
}

TEST_F(StoryPlayerTest, SentencesSplitAtTheBreakerAndTheJoinCountsAsOneWord) {
    PlayStory(Scene(1, {Action(1, SceneAction::NEXT, 2, "short", "", "vo_two")}));
    ASSERT_TRUE(StepUntil([this] { return Subtitle() != "<hidden>"; }, 10));
    // "first line~second part": three words for the timing, two sentences shown in turn.
    EXPECT_TRUE(HasLog(LogLevel::Info, "Sentences Length= 2, timeForS = 0.33333334"));
    EXPECT_EQ(Subtitle(), "<color=#FFFFFFFF></color><color=#EA3461FF>first</color> ");
    // The second sentence begins with an empty white part again, so nothing is carried over from
    // the first.
    ASSERT_TRUE(StepUntil([this] { return Subtitle() == "<color=#FFFFFFFF></color><color=#EA3461FF>second</color> "; }, 200));

    // Whole subtitles when the scene asks for them.
    Manager()->showDialogueByWord = false;
    PlayStory(Scene(2, {Action(1, SceneAction::NEXT, 2, "short", "", "vo_two")}));
    ASSERT_TRUE(StepUntil([this] { return Subtitle() != "<hidden>"; }, 10));
    EXPECT_EQ(Subtitle(), "first line~second part");
}

TEST_F(StoryPlayerTest, PauseHoldsEveryTimelineAndResumeGoesOn) {
    // Without a pause this action would last max(2, 5) + 2 = 7 seconds.
    ActionData first = Action(1, SceneAction::DELAY, 2, "wave", "", "vo_five");
    first.DelayForNextAction = 2;
    first.BGSFXFileName = "test_bg";
    first.SFXDatas = {{1.0f, "test_sfx"}};
    PlayStory(Scene(1, {first, Action(2, SceneAction::NEXT, 3, "wave")}));
    StepSeconds(0.5);
    // The subtitle, the animation's track time and the narration's position are noted right before
    // the pause, to be compared after it.
    const std::string subtitle = Subtitle();
    const float track = PictureSkeleton()->AnimationState()->GetCurrent(0)->TrackTime();
    const float spoken = voiceOver->PlaybackTime();

    View()->PauseGameState(true, false);
    EXPECT_TRUE(Manager()->isStoryPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(HasTranscript("audio pause vo_five"));
    EXPECT_TRUE(HasTranscript("audio pause test_bg"));
    // Far longer than the 7 seconds of the action, so any timeline that ignored the pause would
    // have finished. The effect due at 1 second must stay silent as well.
    StepSeconds(20);
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_EQ(Subtitle(), subtitle);
    EXPECT_FLOAT_EQ(PictureSkeleton()->AnimationState()->GetCurrent(0)->TrackTime(), track);
    EXPECT_FLOAT_EQ(voiceOver->PlaybackTime(), spoken);
    EXPECT_FALSE(HasTranscript("audio oneshot test_sfx volume 1"));

    View()->PauseGameState(false, true);
    EXPECT_FALSE(Manager()->isStoryPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(HasTranscript("audio resume vo_five"));
    // The rest of the narration (4.5 s) and then the delay (2 s).
    EXPECT_NEAR(SecondsUntilAction(2), 6.5, 4 * kFrame);
    EXPECT_TRUE(HasTranscript("audio oneshot test_sfx volume 1"));
}

TEST_F(StoryPlayerTest, TheHistoryReplaysTheCurrentActionAndGoesBackOne) {
    PlayStory(Scene(1, {Action(1, SceneAction::AUTO, 2, "short"), Action(2, SceneAction::NEXT, 3, "wave")}));
    ASSERT_TRUE(StepUntilAction(2));
    // Every action that starts adds a record, and the last one belongs to the action now playing.
    ASSERT_EQ(View()->inPlayActionDatas.size(), 2u);
    EXPECT_EQ(View()->inPlayActionDatas.back().ToString(), "SceneId = 1 , ActionId = 2 ");
    // A replay starts action 2 again and leaves two records, so the action is not entered twice.
    View()->OnReplayScene();
    EXPECT_TRUE(HasLog(LogLevel::Info, "Replaying : SceneId = 1 , ActionId = 2 "));
    EXPECT_EQ(View()->CurrActionId(), 2);
    EXPECT_EQ(View()->inPlayActionDatas.size(), 2u);
    View()->OnPlayPreviousScene();
    EXPECT_EQ(View()->CurrActionId(), 1);
    // Going back removes the record of action 2, and action 1 ends up as the single entry, just as
    // when it first played.
    EXPECT_EQ(View()->inPlayActionDatas.size(), 1u);
    // Too short a history plays nothing.
    View()->inPlayActionDatas.clear();
    // With an empty history the call has to leave the current action as it is.
    View()->OnPlayPreviousScene();
    EXPECT_EQ(View()->CurrActionId(), 1);
}

}  // namespace
