/*
 * Exercises the DinoStories game state end to end: entering and leaving it, the selection screen,
 * the login gate, the goodbye on the way home, the analytics sent on going to the background, and
 * the popups. Tests bring the app up, drive it through button presses, controller requests or
 * direct calls, and step frames by hand, since scene loads and timed waits take frames to
 * complete. Results are read from live views and state, or from the captured log and transcript.
 * Captured lines accumulate, so a test that asserts on one phase clears them just before it.
 */
#include "tests/stories/StoryFixture.h"

#include "core/DinoLanguages.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Application.h"
#include "stories/DinoStorySelectionButtonView.h"
#include "stories/DinoStorySelectionUIView.h"
#include "stories/PopupView.h"
#include "stories/PopupsUIView.h"
#include "stories/StringExtensions.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class StoryStateTest : public StoryFixture {
protected:
    // Looked up through View() on each call, so no pointer is kept across a scene change. View()
    // must not be null here, which is why the entry test asserts it before using this.
    DinoStorySelectionUIView* Selection() const { return View()->storySelectionUIView.Get(); }
    // Does no range check of its own; the index must be below the size of
    // storySelectionButtonViews, which the list test asserts to be 3 before reading entries 0 to
    // 2.
    DinoStorySelectionButtonView* StoryButton(size_t a_iIndex) const {
        return Selection()->storySelectionButtonViews[a_iIndex].Get();
    }
    size_t CountTranscript(const std::string& a_strLine) const {
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }
};

TEST_F(StoryStateTest, EnteringLoadsTheStorySceneAtAHundredAndTwentyFramesAndLeavingUndoesIt) {
    BootApp();
    BuildBase();
    ASSERT_EQ(engine::Application::TargetFrameRate(), 30);
    controller->RequestChangeState(DinoGameStates::DinoStories);
    // Read before any frame is stepped: the frame rate and the analytics flags change within the
    // request itself, while the scene load needs the two frames that follow.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    EXPECT_TRUE(storiesState->StoryModeAnalytics.SendEvent());
    EXPECT_TRUE(controller->SessionInfoAnalytics()->StoriesPlayed);
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("scene load DinoStory additive"));
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoStory");
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(Selection() != nullptr);

    // Left while paused, with the find step's scene open: everything goes, game time too.
    View()->PauseGameState(true, false);
    storiesState->StartCoroutine(storiesState->LoadARScene());
    StepFrames(2);
    ASSERT_TRUE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    // Drops the lines from entering and loading, so the check for analytics at the end covers
    // leaving alone.
    ClearCaptured();
    controller->RequestChangeState(DinoGameStates::Homescreen);
    // The frame rate and time scale are back as soon as the request returns; unloading both scenes
    // is checked one frame later.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    StepFrames(1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStory"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    EXPECT_EQ(DinoStoryManager::Instance.Get(), nullptr);
    // Nothing is sent on leaving.
    EXPECT_TRUE(std::none_of(transcript.begin(), transcript.end(),
                             [](const std::string& a_strLine) { return a_strLine.rfind("analytics track", 0) == 0; }));
}

TEST_F(StoryStateTest, TheSelectionScreenShowsEachEntryOfTheListAndItsCompletionMark) {
    BootApp();
    // Stored before the base is built and the stories are entered, so the completion mark is
    // already there when the buttons are filled.
    engine::Prefs::SetInt("ds01_completed", 1);
    BuildBase();
    EnterStories();
    // Stops the test on a wrong size, because the lines below index up to 2.
    ASSERT_EQ(Selection()->storySelectionButtonViews.size(), 3u);
    DinoStorySelectionButtonView* story = StoryButton(0);
    EXPECT_EQ(story->storyNameText.Get()->GetText(), "Tri Finds a Friend");
    EXPECT_EQ(story->storyNameText.Get()->FontSize(), 60);
    EXPECT_TRUE(story->storySelectionBtn.Get()->Interactable());
    EXPECT_TRUE(story->storyStatusBadge.Get()->ActiveSelf());
    EXPECT_EQ(story->storyStatusText.Get()->GetText(), "Completed");
    // The list's entry that cannot be played yet, and a button past the list's end.
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(StoryButton(i)->storySelectionBtn.Get()->Interactable());
        EXPECT_TRUE(StoryButton(i)->storyStatusBadge.Get()->ActiveSelf());
        EXPECT_EQ(StoryButton(i)->storyStatusText.Get()->GetText(), "Coming Soon");
    }

    // Another language: its title at the smaller size, and no badge on a story not completed.
    engine::Prefs::DeleteKey("ds01_completed");
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    LanguageManager::UpdateUIContent(DinoLanguages::German);
    // Fills the same button again from list entry 0, so the title, font size and badge reflect the
    // language and the deleted completion key.
    story->InitChapterSelectionView(View(), &Manager()->storyLoadDatas[0], 1);
    EXPECT_EQ(story->storyNameText.Get()->GetText(), "Tri findet einen Freund");
    EXPECT_EQ(story->storyNameText.Get()->FontSize(), 44);
    EXPECT_FALSE(story->storyStatusBadge.Get()->ActiveSelf());
}

TEST_F(StoryStateTest, AChildNotLoggedInGetsTheLoginPopupAndNoStory) {
    StartApp();
    // Replaces the user after the app has started and before the press, so the press itself meets
    // the missing login.
    DinoLoginHandler::SetUserForTests("", false);
    ASSERT_TRUE(PressButton("Story1"));
    StepFrames(1);
    EXPECT_TRUE(HasTranscript(std::string("template ") + DinoMiscConstants::LOGIN_REQUIRED_TEMPLATE_NAME()));
    // Three separate traces of a started story stay untouched: the played flag, the loading flag
    // and the list of started ids.
    EXPECT_FALSE(Manager()->anyStoryPlayed);
    EXPECT_FALSE(View()->isLoadingActive);
    EXPECT_TRUE(storiesState->StoryModeAnalytics.ListOfStoryIDsStarted.empty());
}

// Going home says goodbye for at least 2.5 s, longer when its voice-over is longer.
struct ExitCase {
    // Becomes the last part of the generated test name, so it must be unique and hold only
    // characters googletest accepts there.
    const char* name;
    bool storyPlayed;
    float clipLength;  // 0: the built-in clip
    const char* message;
    const char* clip;
    // Expected seconds from the press to the home screen: the larger of 2.5 and the clip's length,
    // so a 4 s clip gives 4.0.
    double wait;
};

// Adds the parameter to the shared helpers here, which leaves the plain tests on StoryStateTest
// without one.
class StoryExitTest : public StoryStateTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StoryExitTest, HomeWaitsForTheGoodbyeThenRequestsTheHomeScreen) {
    const ExitCase& c = GetParam();
    // Registered under the case's own clip name before the app starts, so the goodbye finds this
    // length when it plays.
    if (c.clipLength > 0) resources->Clip(c.clip, c.clipLength);
    StartApp();
    Manager()->anyStoryPlayed = c.storyPlayed;
    ASSERT_TRUE(PressButton("HomeButton"));
    const double start = Now();
    EXPECT_EQ(Selection()->exitPopupView.Get()->messageText.Get()->GetText(), c.message);
    StepFrames(1);
    EXPECT_TRUE(HasTranscript(std::string("audio play ") + c.clip + " volume 1 loop 0"));
    // A second press during the goodbye changes nothing.
    EXPECT_FALSE(Selection()->homeButton.Get()->Interactable());
    EXPECT_FALSE(StoryButton(0)->storySelectionBtn.Get()->Interactable());
    // Calls the handler directly, because the button is no longer interactable and a press would
    // not exercise it.
    Selection()->OnHomeButtonClicked();
    // The limit of 2000 frames is about 16.7 s at 120 frames per second, well past the longest
    // wait of 4 s, or 480 frames.
    ASSERT_TRUE(StepUntil([this] { return controller->CurrentGameState() == DinoGameStates::Homescreen; }, 2000));
    // Allows three frames of 1/120 s, or 0.025 s, since the change can only be noticed on a frame
    // boundary.
    EXPECT_NEAR(Now() - start, c.wait, 3.0 / 120);
}

INSTANTIATE_TEST_SUITE_P(
    Goodbyes, StoryExitTest,
    ::testing::Values(ExitCase{"WithoutPlaying", false, 0, "Do you want to leave without playing?", "aud_ds_exitwithoutplay", 2.5},
                      ExitCase{"AfterAStory", true, 0, "Do you want to stop this story?", "aud_ds_pop_gameexit", 2.5},
                      ExitCase{"ALongGoodbye", false, 4, "Do you want to leave without playing?", "aud_ds_exitwithoutplay", 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryStateTest, TheHintButtonOnlyLogs) {
    StartApp();
    ASSERT_TRUE(PressButton("HintButton"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "[DinoStoryView/OnHintButtonClicked] : Loading Hint Screen"));
}

TEST_F(StoryStateTest, GoingToTheBackgroundSendsBothRecordsAndAStoryGoesOnIntoFreshEntries) {
    StartApp();
    ASSERT_TRUE(PressButton("Story1"));
    // Waits until the story has reached its first action, so the pause lands in the middle of a
    // running story.
    ASSERT_TRUE(StepUntil([this] { return View()->CurrActionId() == 1; }, 2000));
    // A nonzero counter makes the cut record worth sending; the second pause below shows that an
    // all-zero one is held back.
    storiesState->StoryModeDeepDiveAnalytics.StoryCutInteractionStartedCounter = 2;
    ClearCaptured();
    engine::Application::Pause();
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameState :: DinoStories :: Sending analytics"));
    // The space after StoryData keeps this from matching the StoryDataDeepDive line, which shares
    // the prefix.
    auto sent = std::find_if(transcript.begin(), transcript.end(), [](const std::string& a_strLine) {
        return a_strLine.rfind("analytics track StoryData ", 0) == 0;
    });
    ASSERT_NE(sent, transcript.end());
    EXPECT_NE(sent->find(R"("story_mode_story_ids_started":"1","story_mode_stories_started_count":1)"), std::string::npos)
        << *sent;
    EXPECT_NE(sent->find(R"("story_mode_interactions_shown":"0")"), std::string::npos) << *sent;
    EXPECT_TRUE(HasTranscript("analytics track StoryDataDeepDive {\"story_mode_deepdive_cut_interaction_started\":2,"
                              "\"story_mode_deepdive_cut_interaction_success\":0,"
                              "\"story_mode_deepdive_cut_interaction_failed\":0}"));
    // Sending empties the records, so the next pause cannot report the same start or cut again.
    EXPECT_TRUE(storiesState->StoryModeAnalytics.ListOfStoryIDsStarted.empty());
    EXPECT_EQ(storiesState->StoryModeDeepDiveAnalytics.StoryCutInteractionStartedCounter, 0);

    engine::Application::Resume();
    const DinoStoryModeAnalytics& record = storiesState->StoryModeAnalytics;
    EXPECT_TRUE(record.SendEvent());
    // The running story gets new current entries with zero counts, yet its id is not put back
    // among the started ones, so one play is counted as one start.
    EXPECT_EQ(record.ListOfCurrentStoryIDs, std::vector<int>{1});
    EXPECT_EQ(record.ListOfNumberOfInteractionsShown, std::vector<int>{0});
    EXPECT_EQ(record.ListOfNumberofARInteractionsSolved, std::vector<int>{0});
    EXPECT_TRUE(record.ListOfStoryIDsStarted.empty());

    // An empty cut record is not sent.
    ClearCaptured();
    engine::Application::Pause();
    EXPECT_FALSE(std::any_of(transcript.begin(), transcript.end(), [](const std::string& a_strLine) {
        return a_strLine.rfind("analytics track StoryDataDeepDive", 0) == 0;
    }));
    engine::Application::Resume();
}

TEST_F(StoryStateTest, KoreanMessagesAreCentredOtherLanguagesLeftPadded) {
    struct Case {
        std::string text;
        int length;
        std::string expected;
    };
    // Lengths count characters, not UTF-8 bytes: the first text is 3 characters in 9 bytes. It
    // lacks 5 of 8, split as 2 spaces left and 3 right, the odd one going right. Text at or over
    // the length comes back whole.
    const Case cases[] = {{"가나다", 8, "  가나다   "},
                          {"가나다라마바사아", 8, "가나다라마바사아"},
                          {"가나다라마바사아자", 8, "가나다라마바사아자"},
                          {"ab", 3, "ab "},
                          {"", 2, "  "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::PadBoth(c.text, c.length), c.expected);
    }
    EXPECT_EQ(StringExtensions::PadLeft("a", 2), " a");
    EXPECT_EQ(StringExtensions::PadLeft("abc", 2), "abc");

    StartApp();
    PopupsUIView* popups = View()->popupsUIView.Get();
    popups->ShowStartNextStoryUI(true);
    PopupView* popup = popups->activePopupView.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->activePopupType, PopupType::START_NEXT);
    // Only the current language changes here; the timer update picks its padding from it on the
    // next call, width 8 centred for Korean and width 2 padded left for English.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    popups->UpdateNewStoryTimer("가나다");
    EXPECT_EQ(popup->messageText.Get()->GetText(), "  가나다   ");
    LanguageManager::SetCurrentLanguage(DinoLanguages::English);
    popups->UpdateNewStoryTimer("9");
    EXPECT_EQ(popup->messageText.Get()->GetText(), " 9");
    popups->ShowPopup(false, PopupType::NONE);
    EXPECT_EQ(popups->activePopupType, PopupType::NONE);
    EXPECT_FALSE(popups->popupsParentPanel.Get()->ActiveSelf());
}

TEST_F(StoryStateTest, APopupsAnswerIsTakenOnce) {
    StartApp();
    PopupsUIView* popups = View()->popupsUIView.Get();
    popups->ShowPopup(true, PopupType::SKIP);
    PopupView* popup = popups->activePopupView.Get();
    int answers = 0;
    // Passes a counting callback for yes and none for the other answer. The counter is captured by
    // reference, so it must outlive the presses.
    popup->Init(popup, [&answers] { ++answers; }, nullptr);
    engine::Button* yes = popup->yesBtn.Get();
    ASSERT_TRUE(yes->Press());
    // The result of this press is ignored on purpose; what matters is that the callback has run
    // once.
    yes->Press();
    EXPECT_EQ(answers, 1);
}

}  // namespace
