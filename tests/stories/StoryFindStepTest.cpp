/*
 * Plays the step in which a story stops and asks the player to find a dinosaur with the camera. An
 * AR action loads the DinoStoryAR scene on top of the story and leaves the wanted dinosaur and the
 * follow-up action in the shared stories state. Markers then reach the step through the simulated
 * tracking device or by direct calls, and the right one resumes the story. The tests read the
 * action, the loaded scenes, the analytics record and the audio transcript to see which way the
 * step ended.
 */
#include "tests/stories/StoryFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/ui/Image.h"
#include "globe/ARManager.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "stories/DinoARClockOverlayHandler.h"
#include "stories/DinoStoriesARManager.h"
#include "stories/DinoStoriesARUIManager.h"
#include "stories/PopupView.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class StoryFindStepTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
    }

    // Story 1: an AR action (find a Stegosaurus, then action 3) and two NEXT actions.
    std::shared_ptr<SceneActionData> FindScene(AROverlayType a_eOverlay = AROverlayType::JungleAROverlay) {
        // The two ways out of action 1 can be told apart: its own next id leads to action 2, a
        // found dinosaur to action 3. The id 9 of the other two names no action of this scene.
        auto scene = Scene(1, {Action(1, SceneAction::AR, 2, "short", "", "vo_half"), Action(2, SceneAction::NEXT, 9, "wave"),
                               Action(3, SceneAction::NEXT, 9, "wave")});
        scene->hasARinteraction = true;
        scene->ARObjData = {"Stegosaurus", {}, a_eOverlay, 3, 0};
        return scene;
    }

    void StartFindStep(AROverlayType a_eOverlay = AROverlayType::JungleAROverlay) {
        DinoStoryModeAnalytics& record = storiesState->StoryModeAnalytics;
        // The counters are lists whose entries the step raises in place, so one entry of zero each
        // has to exist before the story starts. A solved step then reads as 1.
        record.ListOfNumberofARInteractionsShown = {0};
        record.ListOfNumberofARInteractionsSolved = {0};
        PlayStory(FindScene(a_eOverlay));
        ASSERT_TRUE(StepUntil([] { return DinoStoriesARManager::Instance.IsAlive(); }, 400));
        // The step object exists before its screen is complete; these frames let the overlay and
        // the star come up.
        StepFrames(3);
    }

    // Looked up anew on each call, because the object goes away with its scene. It may be used
    // only while the step is running.
    static DinoStoriesARManager* Step() { return DinoStoriesARManager::Instance.Get(); }
    static DinoStoriesARUIManager* Screen() { return Step()->m_refUIManager.Get(); }
    // Needs a star handler to be present. With the clock overlay there is none until the period
    // has faded.
    static bool StarShown() { return Screen()->m_refARStarHandler.Get()->m_refHolder.Get()->ActiveSelf(); }
    void Marker(engine::TrackingEvent a_eEvent, const std::string& a_strName) {
        ASSERT_TRUE(engine::HeadlessTracking::Device().Inject(a_eEvent, a_strName, "")) << a_strName;
        // One frame lets the event and the change of scene it may cause take effect before the
        // caller checks.
        StepFrames(1);
    }
};

TEST_F(StoryFindStepTest, AnARActionWaitsForItsNarrationThenLoadsTheFindSceneOverTheStory) {
    PlayStory(FindScene());
    StepFrames(2);
    // Two frames are far less than the narration takes, so the find scene must not be there yet.
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::IsLoaded("DinoStoryAR"); }, 400));
    EXPECT_GE(Now(), 0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoStoryAR");
    EXPECT_EQ(storiesState->DinoToFindInAR, "Stegosaurus");
    EXPECT_EQ(storiesState->ActionIDToPlayAfterAR, 3);
    EXPECT_EQ(storiesState->OverlayTypeToShow, AROverlayType::JungleAROverlay);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("DinoStory")) << "the story stays, its action waiting";
    EXPECT_EQ(View()->CurrActionId(), 1);
    StepFrames(3);
    // Only the markers of the wanted dinosaur are in this list; for the Stegosaurus that is
    // dinonorth_3.
    EXPECT_EQ(Step()->m_lstMarkersTrackedToProceed, std::vector<std::string>{"dinonorth_3"});
    EXPECT_TRUE(Step()->m_refMainCamera.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(HasTranscript("audio play stories-catalogue-ar-scan-bg-music volume 1 loop 1"));
    EXPECT_TRUE(HasTranscript("template dino-jungle-ar-overlay"));
    EXPECT_TRUE(StarShown());
    EXPECT_TRUE(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"));
    // The spoken hint is counted in the preferences, so the count outlasts this step.
    EXPECT_EQ(engine::Prefs::GetInt(DinoStoriesARManager::DINO_STORIES_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, 0), 1);
}

// The image-target controller hands found and lost markers to the step while the stories
// mode is current: only the dinosaur's own markers complete it, once.
TEST_F(StoryFindStepTest, TheDinosaursMarkerResumesTheStoryAtItsFoundAction) {
    StartFindStep();
    // This wait is what the analytics measure below: 30 s are recorded as 0.5, so the unit is
    // minutes, and the tolerance of 0.01 allows 0.6 s for the extra frames.
    StepSeconds(30);
    Marker(engine::TrackingEvent::Found, "dinonorth_5");
    EXPECT_TRUE(HasLog(LogLevel::Info, "Wrong marker"));
    EXPECT_TRUE(HasTranscript("analytics register HasGlobe true"));
    // A wrong marker is still remembered as being in view, although it does not move the story on.
    EXPECT_EQ(Step()->m_lstMarkersTracked, std::vector<std::string>{"dinonorth_5"});
    EXPECT_EQ(View()->CurrActionId(), 1);

    Marker(engine::TrackingEvent::Found, "dinonorth_3");
    EXPECT_EQ(View()->CurrActionId(), 3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoStory");
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    // The wanted dinosaur is cleared from the shared state, so nothing of this search is left for
    // a later one.
    EXPECT_EQ(storiesState->DinoToFindInAR, "");
    const DinoStoryModeAnalytics& record = storiesState->StoryModeAnalytics;
    EXPECT_EQ(record.ListOfNumberofARInteractionsShown, std::vector<int>{1});
    EXPECT_EQ(record.ListOfNumberofARInteractionsSolved, std::vector<int>{1});
    ASSERT_EQ(record.ListOfTimeTakenPerARInteraction.size(), 1u);
    EXPECT_NEAR(record.ListOfTimeTakenPerARInteraction[0], 0.5f, 0.01f);
    EXPECT_TRUE(HasTranscript("audio stop stories-catalogue-ar-scan-bg-music"));
    // The success sound starts only after the story has resumed, hence the extra frame.
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio play stories-catalogue-ar-scan-success volume 1 loop 0"));
}

TEST_F(StoryFindStepTest, AMarkerFoundAgainBeforeTheSceneIsGoneIsIgnored) {
    StartFindStep();
    // The pointer is kept because both calls must reach the same object. No frame passes between
    // them, so the second one arrives while the step still exists.
    DinoStoriesARManager* step = Step();
    step->OnTrackerFound("dinonorth_3");
    step->OnTrackerFound("dinonorth_3");
    EXPECT_EQ(View()->CurrActionId(), 3);
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfNumberofARInteractionsSolved, std::vector<int>{1});
    EXPECT_EQ(storiesState->StoryModeAnalytics.ListOfTimeTakenPerARInteraction.size(), 1u);
}

TEST_F(StoryFindStepTest, LosingEveryMarkerBringsTheScanHintBack) {
    StartFindStep();
    Marker(engine::TrackingEvent::Found, "dinonorth_5");
    Marker(engine::TrackingEvent::Found, "dinonorth_6");
    // The screen is told directly here, which hides the star; the loss of the markers then has to
    // bring it back.
    Screen()->OnTrackerFound();
    EXPECT_FALSE(StarShown());
    // One marker lost is not enough: dinonorth_6 is still in view, so the star stays hidden until
    // the list of tracked markers is empty.
    Marker(engine::TrackingEvent::Lost, "dinonorth_5");
    EXPECT_FALSE(StarShown());
    Marker(engine::TrackingEvent::Lost, "dinonorth_6");
    EXPECT_TRUE(StarShown());
    EXPECT_TRUE(Step()->m_lstMarkersTracked.empty());
}

TEST_F(StoryFindStepTest, HomeAsksFirstAndAYesEndsTheStoryWithoutCompletion) {
    StartFindStep();
    ASSERT_TRUE(PressButton("HomeButton"));
    ASSERT_NE(Screen()->m_refExitPopup.Get(), nullptr);
    EXPECT_FALSE(StarShown());
    // A No closes the popup and returns to the search, with the star shown again. The second press
    // on Home shows that the popup can be opened anew.
    ASSERT_TRUE(PressButton("NoButton"));
    EXPECT_TRUE(StarShown());
    EXPECT_EQ(Screen()->m_refExitPopup.Get(), nullptr);

    ASSERT_TRUE(PressButton("HomeButton"));
    ASSERT_TRUE(PressButton("YesButton"));
    EXPECT_FALSE(Zentor::ARManager::Instance.Get()->IsTrackingOn());
    EXPECT_TRUE(HasTranscript("audio stop stories-catalogue-ar-scan-bg-music"));
    EXPECT_TRUE(View()->storySelectionUIView.IsAlive());
    EXPECT_EQ(View()->currSceneActionData, nullptr);
    // Leaving early must not count as finishing, so the completion key of the story stays at zero.
    EXPECT_EQ(engine::Prefs::GetInt("test_story_done", 0), 0);
    // The story screen has already changed at this point; the find scene is checked only after one
    // more frame.
    StepFrames(1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoStory");
}

TEST_F(StoryFindStepTest, WithoutAFindStepOrWhenTheSceneSkipsItTheActionGoesOnAsAuto) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        auto scene = FindScene();
        // The two rounds reach the same result from opposite sides. In the first the scene has no
        // find step and nothing is skipped; in the second it has one and the manager is set to
        // skip it.
        scene->hasARinteraction = skip;
        Manager()->skipARInteraction = skip;
        PlayStory(scene);
        // The action goes on to its own next id 2, not to action 3, which is kept for a found
        // dinosaur.
        ASSERT_TRUE(StepUntilAction(2, 400));
        EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    }
}

TEST_F(StoryFindStepTest, WithTheARButtonTheStepWaitsForThePress) {
    Manager()->showARButton = true;
    PlayStory(FindScene());
    ASSERT_TRUE(StepUntil([this] { return NextButtonShown(); }, 400));
    EXPECT_EQ(PlayScreen()->interactionButton.Get()->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "AR");
    // The narration is over once the button shows, so without these frames a step that started by
    // itself could go unnoticed.
    StepFrames(5);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoStoryAR"));
    ASSERT_TRUE(PressButton("NextButton"));
    StepFrames(1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("DinoStoryAR"));
}

TEST_F(StoryFindStepTest, AWarningStillOpenWhenTheDinosaurIsFoundNeverSpeaksOverTheStory) {
    controller->showARWarningAlways = true;
    StartFindStep();
    EXPECT_TRUE(HasTranscript("template ar-warning-popup"));
    Step()->OnTrackerFound("dinonorth_3");
    // Long enough for a hint that was still waiting behind the warning to start, had the found
    // dinosaur not ended it.
    StepSeconds(5);
    EXPECT_FALSE(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"));
    // A hint that was never heard must not be counted as played.
    EXPECT_EQ(engine::Prefs::GetInt(DinoStoriesARManager::DINO_STORIES_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, 0), 0);
}

TEST_F(StoryFindStepTest, TheClockShowsTheDinosaursPeriodFadingThenTheScanHint) {
    StartFindStep(AROverlayType::ClockAROverlay);
    DinoARClockOverlayHandler* clock = Screen()->m_refARClockOverlayHandler.Get();
    ASSERT_NE(clock, nullptr);
    engine::Image* period = clock->m_refTimePeriodLastFrameOverlay.Get();
    ASSERT_NE(period->GetSprite(), nullptr);
    EXPECT_EQ(period->GetSprite()->Name(), "Jurassic");
    // The star belongs to the scan hint, which must not appear while the period is still fading.
    EXPECT_EQ(Screen()->m_refARStarHandler.Get(), nullptr);
    StepSeconds(0.5);
    // The fade runs for one second, so the opacity is about half after 0.5 s. The tolerance leaves
    // room for the frames already run by StartFindStep.
    EXPECT_NEAR(period->GetColor().a, 0.5f, 0.05f);
    // Brings the total to 1.1 s, past the end of the fade: the period is switched off and the star
    // handler now exists.
    StepSeconds(0.6);
    EXPECT_FALSE(period->GetGameObject()->ActiveSelf());
    ASSERT_NE(Screen()->m_refARStarHandler.Get(), nullptr);
    EXPECT_TRUE(StarShown());
}

}  // namespace
