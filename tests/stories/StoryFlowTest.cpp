/*
 * Plays whole stories from the selection screen to their end: loading screen, introduction,
 * popups, countdown, pause, skip and exit. Each test starts on the selection screen, makes one or
 * two small stories with Entry, selects them, and then presses real buttons or calls the view
 * where a child's touch would be needed. Results are read from the view, the saved prefs, the
 * analytics lists and the captured log and sound transcript. A story's successor comes from the
 * manager's list, so tests that care about what follows a story fill that list before choosing it.
 */
#include "tests/stories/StoryFixture.h"

#include "engine/assets/Shader.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "core/LanguageManager.h"
#include "stories/DinoAdventureConstants.h"
#include "stories/DinoStoryStatsData.h"
#include "stories/PopupView.h"
#include "stories/PopupsUIView.h"
#include "stories/ScreenTransitionImageEffect.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// Length of one frame in seconds. Tolerances are given as multiples of it, so 4 * kFrame is about
// 0.033 seconds.
constexpr double kFrame = 1.0 / 120;

// Each test begins with the app booted, the stories entered and the captured output empty, but
// with no story chosen yet.
class StoryFlowTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
    }

    // A story of two scenes (NEXT, then AUTO with its skip target) behind the given entry.
    StoryLoadData Entry(int a_iStoryId, int a_iStoryIndex, const std::string& a_strTitle) {
        // The only action whose skip target (4) differs from its normal successor (3), so the id
        // that plays next tells whether it was skipped or finished.
        ActionData skippable = Action(2, SceneAction::CLICK, 3, "short");
        skippable.SkipNextActionId = 4;
        // Its successor 2 does not exist, so this scene ends after the half second of "short" and
        // takes the story with it.
        auto second = Scene(2, {Action(1, SceneAction::AUTO, 2, "short")});
        // The normal path is 1, 2, 3. Actions 3 and 4 both point to 9, which no action has, and
        // that is what ends the scene.
        auto first = Scene(1, {Action(1, SceneAction::NEXT, 2, "wave"), skippable, Action(3, SceneAction::NEXT, 9, "wave"),
                               Action(4, SceneAction::NEXT, 9, "wave")});
        first->NextSceneData = second;
        // Replaces the index and name that Scene gave, so that two entries keep separate
        // completion marks. With id 5 and index 1 the completion goes under flow_story_1, the
        // statistics under flow_stats_5, and the analytics lists record 5.
        for (const auto& scene : {first, second}) {
            scene->StoryIndex = a_iStoryIndex;
            scene->StoryName = "flow_story_" + std::to_string(a_iStoryIndex);
        }
        StoryLoadData entry;
        entry.StoryName = "flow story";
        entry.StoryID = a_iStoryId;
        entry.IsPlayable = true;
        entry.storyPrefName = "flow_stats_" + std::to_string(a_iStoryId);
        entry.firstSceneActionData = first;
        entry.loadStoryIconName = "ds01_icon";
        entry.loadFadeInColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
        entry.TextAudioKey = a_strTitle;
        return entry;
    }

    // Chooses the story and steps until its first action plays (the loading screen opening).
    void Choose(const StoryLoadData& a_refEntry) {
        // Starts the loading screen and waits up to 3000 frames, which is 25 seconds. Both
        // conditions are needed: the first scene is set up while loading is still active, and its
        // first action waits until loading ends. The iris may still be opening when this returns.
        View()->OnStorySelected(a_refEntry);
        ASSERT_TRUE(StepUntil([this] { return View()->CurrSceneId() == 1 && !View()->isLoadingActive; }, 3000));
    }

    PopupsUIView* Popups() const { return View()->popupsUIView.Get(); }
    engine::CanvasGroup* LoadingGroup() const { return View()->storyLoadingCanvas.Get(); }
};

TEST_F(StoryFlowTest, ChoosingAStoryClosesTheIrisShowsTheIconSpeaksTheTitleAndOpensOnTheFirstScene) {
    // The id and the index differ on purpose, so the checks below can tell which of the two a
    // record uses.
    const StoryLoadData entry = Entry(5, 1, "test_title");
    const double start = Now();
    View()->OnStorySelected(entry);
    // At once: the screen is blocked and the iris closes in the story's colour.
    EXPECT_TRUE(View()->isLoadingActive);
    EXPECT_TRUE(View()->storyLoadingStaticBGImage.Get()->RaycastTarget());
    EXPECT_TRUE(LoadingGroup()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(View()->storyLoadingBGImage.Get()->GetColor(), entry.loadFadeInColor);
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("flow_stats_5").NoOfTimesOpened, 1);
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfStoryIDsStarted, std::vector<int>{5});
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfNumberofARInteractionsShown, std::vector<int>{0});
    EXPECT_EQ(engine::Prefs::GetInt("m_iLifeTimeStoriesStarted", 0), 1);

    // Iris 1 s, icon 1 s, the title's 3 s and 1 s more: the first scene is set up.
    ASSERT_TRUE(StepUntil([this] { return HasTranscript("audio play test_title volume 1 loop 0"); }, 1000));
    // One second of iris and one of icon come before the title. The allowed error grows from 4 to
    // 6 to 10 frames further down, as more timed steps add up.
    EXPECT_NEAR(Now() - start, 2.0, 4 * kFrame);
    EXPECT_EQ(LoadingGroup()->Alpha(), 1);
    ASSERT_TRUE(StepUntil([this] { return Picture() != nullptr; }, 1000));
    // 2 seconds so far, 3 for the test_title clip and 1 more make 6.
    EXPECT_NEAR(Now() - start, 6.0, 6 * kFrame);
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_EQ(View()->CurrAnimation(), "short") << "the action waits for the iris; the picture's own animation plays";

    // The icon shrinks (1 s); the first action starts as the iris begins to open.
    ASSERT_TRUE(StepUntil([this] { return !View()->isLoadingActive; }, 1000));
    EXPECT_NEAR(Now() - start, 7.0, 10 * kFrame);
    // The action begins a frame after loading is reported as over, so checking without this step
    // would be too early.
    StepFrames(1);
    EXPECT_EQ(View()->CurrAnimation(), "wave");
    ASSERT_TRUE(StepUntil([this] { return !LoadingGroup()->GetGameObject()->ActiveSelf(); }, 1000));
    EXPECT_NEAR(Now() - start, 8.0, 10 * kFrame);
    EXPECT_FALSE(View()->storyLoadingStaticBGImage.Get()->RaycastTarget());
    EXPECT_FALSE(View()->stroyLoadingMask.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(StoryFlowTest, WithoutItsLoadingVoiceOverTheLoadingWaitsTwoSeconds) {
    const double start = Now();
    View()->OnStorySelected(Entry(5, 1, "no_title_clip"));
    ASSERT_TRUE(StepUntil([this] { return Picture() != nullptr; }, 1000));
    // The iris and the icon take 1 second each, then a fixed 2 seconds replace the clip's 3 and
    // the 1 after it: 4 seconds instead of 6.
    EXPECT_NEAR(Now() - start, 4.0, 6 * kFrame);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[DinoStoryView/StartLoadingStory] : No audio file found for fileName = no_title_clip"));
}

TEST_F(StoryFlowTest, TheIntroductionPlaysOnceARunAndInTheFirstFiveRunsOnly) {
    // This run's first start of the scene played it.
    EXPECT_EQ(engine::Prefs::GetInt(DinoStoryView::DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, 0), 1);
    EXPECT_TRUE(storiesState->LoadedStoryOnce);
    // Leaves and enters again within one run. The stories state object survives this, and its
    // LoadedStoryOnce flag with it, so the introduction stays silent the second time.
    controller->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(2);
    ClearCaptured();
    EnterStories();
    StepFrames(2);
    EXPECT_FALSE(HasTranscript("audio play aud_ds_intro volume 1 loop 0"));

    // Later runs: up to a counter of 4 it plays, then never.
    for (int counter : {4, 5}) {
        // 4 is the last counter value that still plays and 5 the first that does not, so the pair
        // pins down the limit from both sides.
        SCOPED_TRACE(counter);
        BootApp();
        // The counter is written after the boot and before the stories are entered, so that the
        // entry finds this value.
        engine::Prefs::SetInt(DinoStoryView::DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, counter);
        BuildBase();
        ClearCaptured();
        // The state is requested directly because EnterStories would clear the transcript that the
        // next check reads.
        controller->RequestChangeState(DinoGameStates::DinoStories);
        StepFrames(3);
        EXPECT_EQ(HasTranscript("audio play aud_ds_intro volume 1 loop 0"), counter <= 4);
        // Playing raises the counter, so 4 becomes 5, while 5 is left alone. Counting from 0, the
        // runs that play are those that find 0, 1, 2, 3 and 4, five in all.
        EXPECT_EQ(engine::Prefs::GetInt(DinoStoryView::DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, 0),
                  counter <= 4 ? counter + 1 : counter);
    }
}

TEST_F(StoryFlowTest, ACompletedStoryWithANextOneCountsDownTenToOneAndStartsIt) {
    const StoryLoadData first = Entry(5, 1, "test_title");
    const StoryLoadData second = Entry(6, 2, "test_title");
    // The order of this list decides what follows: the story with id 6 is offered because it
    // stands behind the one with id 5.
    Manager()->storyLoadDatas = {first, second};
    Choose(first);
    // Action 1 shows its button after the 2 seconds of "wave"; 400 frames allow about 3.3 seconds.
    ASSERT_TRUE(StepUntil([this] { return NextButtonShown(); }, 400));
    ASSERT_TRUE(PressButton("NextButton"));
    View()->PlayPostActionSequence(false, 3);  // the click the child gives, as the handler would
    ASSERT_TRUE(StepUntil([this] { return NextButtonShown(); }, 400));
    View()->OnCurrentActionOver(true, 9);  // no action 9: on to the last scene, then the end
    ASSERT_TRUE(StepUntil([this] { return Popups()->activePopupType == PopupType::START_NEXT; }, 1000));
    EXPECT_EQ(engine::Prefs::GetInt("flow_story_1", 0), 1);
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfStoryIDsCompleted, std::vector<int>{5});
    EXPECT_EQ(storiesState->StoryModeAnalytics.TimeTakenPerStory.size(), 1u);
    engine::Text* message = Popups()->activePopupView.Get()->messageText.Get();
    EXPECT_EQ(message->GetText(), "The next story starts in 10!");
    // The popup speaks its announcement; the count waits for it, then speaks every number.
    const auto announcement = LanguageManager::GetVOAudioClip(DinoAdventureConstants::DinoStoryNext, "", true);
    ASSERT_NE(announcement, nullptr);
    // The count begins when the announcement ends, and its first change comes one second later.
    // The extra 0.02 seconds are a margin of about two frames, so the check does not fall right on
    // the change.
    StepSeconds(announcement->Length() + 1.02);
    EXPECT_EQ(message->GetText(), "The next story starts in 9!");
    EXPECT_TRUE(HasTranscript("audio play aud_ds_pop_storynext9 volume 1 loop 0"));
    // Eight more changes of one second each take the number from 9 down to 1.
    StepSeconds(8);
    EXPECT_EQ(message->GetText(), "The next story starts in 1!");
    ASSERT_TRUE(StepUntil([this] { return storiesState->StoryModeAnalytics.ListOfStoryIDsStarted.size() == 2; }, 200));
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfStoryIDsStarted.back(), 6);
    // The popup goes once the iris has closed again.
    StepSeconds(1.05);
    // The iris needs one second to close over the popup, and the 0.05 seconds on top cover the
    // frame in which the popup is removed.
    EXPECT_EQ(Popups()->activePopupType, PopupType::NONE);
    // Both stories begin with a scene numbered 1, so the scene id alone would not show which one
    // is playing. The manager's currentStoryId holds the story index here, hence 2 and not the id
    // 6.
    ASSERT_TRUE(StepUntil([this] { return View()->CurrSceneId() == 1 && Manager()->currentStoryId == 2; }, 2000));
}

TEST_F(StoryFlowTest, RefusingTheNextStoryGoesBackToTheSelection) {
    const StoryLoadData first = Entry(5, 1, "test_title");
    Manager()->storyLoadDatas = {first, Entry(6, 2, "test_title")};
    Choose(first);
    // Ends the story as completed without playing it through, since this test is about what comes
    // afterwards.
    View()->OnStoryOver(true);
    ASSERT_TRUE(StepUntil([this] { return Popups()->activePopupType == PopupType::START_NEXT; }, 400));
    ASSERT_TRUE(PressButton("NoButton"));
    EXPECT_EQ(Popups()->activePopupType, PopupType::NONE);
    EXPECT_TRUE(View()->storySelectionUIView.IsAlive());
    ASSERT_TRUE(StepUntil([this] { return !LoadingGroup()->GetGameObject()->ActiveSelf(); }, 400));
    // Longer than the ten-second count, so a countdown still running after the refusal would have
    // started the second story and added an entry to the list.
    StepSeconds(11);
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfStoryIDsStarted.size(), 1u);
}

TEST_F(StoryFlowTest, TheLastStoryEndsWithoutCountdownBackOnTheSelection) {
    const StoryLoadData only = Entry(5, 1, "test_title");
    // With a single entry there is no story behind it, and so nothing to count down to.
    Manager()->storyLoadDatas = {only};
    Choose(only);
    // Loading becomes active within this call, before any frame passes. The selection screen
    // returns later, behind the closed iris, which is why the test waits for it.
    View()->OnStoryOver(true);
    EXPECT_TRUE(View()->isLoadingActive);
    ASSERT_TRUE(StepUntil([this] { return View()->storySelectionUIView.IsAlive(); }, 400));
    EXPECT_EQ(Popups()->activePopupType, PopupType::NONE);
    ASSERT_TRUE(StepUntil([this] { return !LoadingGroup()->GetGameObject()->ActiveSelf(); }, 400));
    EXPECT_EQ(Picture(), nullptr);
    EXPECT_EQ(View()->currSceneActionData, nullptr);
}

TEST_F(StoryFlowTest, AStoryThatEndsBehindItsLoadingScreenOpensItAgain) {
    // Its first scenes have no pictures and lead back to each other: it ends before it can show.
    StoryLoadData entry = Entry(5, 1, "test_title");
    auto a = Scene(1, {Action(1, SceneAction::AUTO, 2)}, "no_such_picture");
    auto b = Scene(2, {Action(1, SceneAction::AUTO, 2)}, "no_such_picture");
    a->NextSceneData = b;
    b->NextSceneData = a;
    entry.firstSceneActionData = a;
    Manager()->storyLoadDatas = {entry};
    // Choose would not work here, because it waits for a first scene to play and neither scene
    // ever does. The end comes during the loading, when the scenes are to be set up.
    View()->OnStorySelected(entry);
    ASSERT_TRUE(StepUntil([this] { return HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoStoryView/Play] : The scenes "
                                                                    "without pictures loop, the story ends here"); },
                          1000));
    // The end of the story has to open the iris again by itself, as no first action will do it.
    // The 400 frames leave about 3.3 seconds for that.
    ASSERT_TRUE(StepUntil([this] { return !LoadingGroup()->GetGameObject()->ActiveSelf(); }, 400));
    EXPECT_FALSE(View()->isLoadingActive);
    EXPECT_FALSE(View()->storyLoadingStaticBGImage.Get()->RaycastTarget()) << "the selection screen takes taps again";
    EXPECT_TRUE(View()->storySelectionUIView.IsAlive());
}

TEST_F(StoryFlowTest, PauseAndExitPopupsHoldTheStoryAndAnExitRecordsNoCompletion) {
    const StoryLoadData entry = Entry(5, 1, "test_title");
    Manager()->storyLoadDatas = {entry};
    Choose(entry);
    ASSERT_TRUE(PressButton("PauseButton"));
    EXPECT_TRUE(Manager()->isStoryPaused);
    EXPECT_EQ(Popups()->activePopupType, PopupType::PAUSE);
    ASSERT_TRUE(PressButton("NoButton"));  // continue
    EXPECT_FALSE(Manager()->isStoryPaused);

    // Restart: the first scene again from its start, statistics untouched.
    StepSeconds(1);
    ASSERT_TRUE(PressButton("PauseButton"));
    // Kept just to compare addresses after the restart; the object behind it may be gone by then
    // and must not be used.
    engine::GameObject* picture = Picture();
    ASSERT_TRUE(PressButton("YesButton"));
    EXPECT_EQ(View()->CurrActionId(), 1);
    EXPECT_NE(Picture(), picture) << "made anew";
    // A restart goes back to the first scene without passing through the selection, so the story
    // still counts as opened once.
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("flow_stats_5").NoOfTimesOpened, 1);

    // The exit is confirmed while the restarted story is still playing. The checks below show that
    // leaving this way writes no completion mark, no playing time and no completed count.
    ASSERT_TRUE(PressButton("ExitButton"));
    EXPECT_EQ(Popups()->activePopupType, PopupType::EXIT);
    ASSERT_TRUE(PressButton("YesButton"));
    EXPECT_FALSE(Manager()->isStoryPaused);
    EXPECT_TRUE(View()->storySelectionUIView.IsAlive());
    EXPECT_EQ(engine::Prefs::GetInt("flow_story_1", 0), 0);
    EXPECT_TRUE(storiesState->StoryModeAnalytics.TimeTakenPerStory.empty());
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("flow_stats_5").NoOfTimesCompleted, 0);
}

TEST_F(StoryFlowTest, RestartWithoutTheStoryInTheListKeepsThePopup) {
    const StoryLoadData entry = Entry(5, 1, "test_title");
    // Choose still works with an empty list because it hands the entry to the view itself. The
    // restart, however, looks the first scene up in the manager's list and finds nothing.
    Manager()->storyLoadDatas.clear();
    Choose(entry);
    ASSERT_TRUE(PressButton("PauseButton"));
    ASSERT_TRUE(PressButton("YesButton"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "First scene data of story not found"));
    // The failed restart changes nothing, so the story remains paused with its popup open.
    EXPECT_TRUE(Manager()->isStoryPaused);
}

TEST_F(StoryFlowTest, AConfirmedSkipGoesToTheActionsSkipTargetAtTheEndOfTheFrame) {
    const StoryLoadData entry = Entry(5, 1, "test_title");
    Choose(entry);
    // Action 1 has to be finished first, since the skip button belongs to interactions and action
    // 2 is the first of them.
    ASSERT_TRUE(StepUntil([this] { return NextButtonShown(); }, 400));
    ASSERT_TRUE(PressButton("NextButton"));
    // Action 2 is an interaction: its skip button shows.
    ASSERT_TRUE(StepUntil([this] { return PlayScreen()->hintStoryBtn.Get()->GetGameObject()->ActiveSelf(); }, 400));
    ASSERT_TRUE(PressButton("SkipButton"));
    EXPECT_EQ(Popups()->activePopupType, PopupType::SKIP);
    ASSERT_TRUE(PressButton("YesButton"));
    EXPECT_TRUE(HasLog(LogLevel::Warning,
                       "[PopupsUIView/OnConfirmSkipSceneBtnClick] : Confirm skip scene play. Skipping to nextActionId : 4"));
    // The button disappears during the press, while the action changes later in the frame.
    // Checking both before stepping pins down that order.
    EXPECT_FALSE(PlayScreen()->hintStoryBtn.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(View()->CurrActionId(), 2) << "the skip closes the action at the end of the frame";
    StepFrames(1);
    // 4 is the skip target; finishing the action normally would have led to 3.
    EXPECT_EQ(View()->CurrActionId(), 4);
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("flow_stats_5").NoOfTimesInteractionSkipped, 1);
    // One entry for the one story started, holding its number of skips.
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfNumberOfInteractionsSkipped, std::vector<int>{1});
}

TEST_F(StoryFlowTest, TheTransitionEffectRunsTheFrameThroughItsShaderOrSwitchesItselfOff) {
    ScreenTransitionImageEffect* transition = View()->screenTransition.Get();
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(transition->Enabled());
    EXPECT_EQ(transition->maskValue, 0);
    transition->maskValue = 0.4f;
    transition->maskInvert = true;
    // The fields reach the material when a frame is drawn, so the material is read after one step
    // and not straight after the assignments.
    StepFrames(1);
    const engine::Material* material = transition->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->ShaderName(), "Hidden/ScreenTransitionImageEffect");
    EXPECT_FLOAT_EQ(material->GetFloat("_MaskValue"), 0.4f);
    EXPECT_EQ(material->GetColor("_MaskColor"), engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(material->IsKeywordEnabled("INVERT_MASK"));
    transition->StartTransitionEffect(1, 0.5f);
    // The transition to 1 takes half a second; 0.6 seconds leave it room to finish and show that
    // it stops at the target.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(transition->maskValue, 1);
    transition->SetEnabled(false);
    // Switching the effect off drops its material at once, without a frame in between.
    EXPECT_EQ(transition->GetMaterial(), nullptr);

    // Where full-screen effects cannot run it switches itself off when it starts.
    engine::Graphics::SetSupportsImageEffects(false);
    // A second component is needed because support is checked when the effect starts, and the
    // first one has started already. The single step lets that start run.
    auto* other = transition->GetGameObject()->AddComponent<ScreenTransitionImageEffect>();
    StepFrames(1);
    EXPECT_FALSE(other->Enabled());
}

}  // namespace
