/*
 * Checks the Explore game state from entry to exit, along with the analytics record it keeps.
 * Entering plays the music, arms the record and loads the scene; markers found during a visit are
 * added to a list in that record. Leaving unloads the scene but sends nothing, so the list grows
 * over several visits until the app is paused while Explore is current. The pause sends one event
 * and empties the list, and resuming arms the record again. The last test covers a click on a
 * dinosaur's model.
 */
#include "tests/globe/ExploreFixture.h"

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoExploreControllerTest : public ExploreFixture {
protected:
    // The app is started here but Explore is not entered, so that each test can set its own
    // starting point first.
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
        BuildBase();
    }

    // The pointers lead into the client's own list, which grows with each event. Call this again
    // after a pause instead of keeping an older result.
    static std::vector<const AnalyticsEvent*> ExploreEvents() {
        std::vector<const AnalyticsEvent*> events;
        for (const auto& event : AnalyticsClient::Tracked()) {
            if (event.name == "ExploreModeData") events.push_back(&event);
        }
        return events;
    }

    static std::string Text(const AnalyticsProperties& a_refProps, const std::string& a_strKey) {
        auto it = a_refProps.find(a_strKey);
        // Both a missing key and a value of another type end up as the marker text, so a changed
        // property type fails the comparison instead of throwing.
        const std::string* text = it != a_refProps.end() ? std::get_if<std::string>(&it->second) : nullptr;
        return text != nullptr ? *text : "<not a text>";
    }
    static int Integer(const AnalyticsProperties& a_refProps, const std::string& a_strKey) {
        auto it = a_refProps.find(a_strKey);
        const int32_t* value = it != a_refProps.end() ? std::get_if<int32_t>(&it->second) : nullptr;
        // No count can be -1, so a missing or differently typed value cannot pass for a real one.
        return value != nullptr ? *value : -1;
    }
    static float Minutes(const AnalyticsProperties& a_refProps) {
        auto it = a_refProps.find("explore_mode_time_spent");
        const float* value = it != a_refProps.end() ? std::get_if<float>(&it->second) : nullptr;
        return value != nullptr ? *value : -1;
    }
};

TEST_F(DinoExploreControllerTest, EnteringPlaysTheMusicAndLoadsTheSceneLeavingUnloadsItAndKeepsTheMinutes) {
    // Cleared first, so that the true checked below can only have been set by entering.
    controller->SessionInfoAnalytics()->ExplorePlayed = false;
    controller->RequestChangeState(DinoGameStates::Explore);
    EXPECT_TRUE(HasTranscript("audio play dino-game-ar-bg-music volume 0.3 loop 1"));
    EXPECT_TRUE(exploreState->ExploreModeAnalytics.SendEvent());
    EXPECT_TRUE(controller->SessionInfoAnalytics()->ExplorePlayed);

    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene load DinoExplore additive"));
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "DinoExplore");
    // The scene's objects need further frames after the load before the manager exists and the
    // introduction starts.
    StepFrames(2);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(HasTranscript("audio play aud_main_starmatch volume 1 loop 0"));

    StepSeconds(3);
    controller->RequestChangeState(DinoGameStates::Homescreen);
    // The intro is cut; the music is left to the next state.
    EXPECT_TRUE(HasTranscript("audio stop aud_main_starmatch"));
    EXPECT_FALSE(HasTranscript("audio stop dino-game-ar-bg-music"));
    // Three seconds plus the few frames stepped before them make about 3.1 s; dividing by 60 turns
    // it into the minutes that the state keeps.
    EXPECT_NEAR(exploreState->TimeSpentInThisMode, 3.1 / 60, 0.2 / 60);
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene unload DinoExplore"));
    EXPECT_FALSE(SceneManager::IsLoaded("DinoExplore"));
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(homeState->entered, 1);
    // Leaving keeps the minutes but sends no event; that is left to a pause.
    EXPECT_TRUE(ExploreEvents().empty());
}

TEST_F(DinoExploreControllerTest, APauseSendsTheMarkersFoundSinceTheLastPauseAndReArmsTheRecord) {
    EnterExplore();
    // Finding, losing and finding the same marker gives 103 twice: each find is recorded, repeats
    // included, and a loss adds nothing.
    Found("dinonorth_3");
    Lost("dinonorth_3");
    Found("dinonorth_3");
    StepSeconds(60);

    Application::Pause();
    ASSERT_EQ(ExploreEvents().size(), 1u);
    const AnalyticsProperties& first = ExploreEvents()[0]->properties;
    EXPECT_EQ(Text(first, "explore_mode_markers_scanned"), "103,103");
    EXPECT_EQ(Integer(first, "explore_mode_marker_count"), 2);
    // The 60 s stepped make 1 minute, within 0.6 s.
    EXPECT_NEAR(Minutes(first), 1.0, 0.01);
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameState :: Explore :: Sending analytics"));
    EXPECT_TRUE(exploreState->ExploreModeAnalytics.ListOfMarkerIDsScanned.empty());
    // After sending, the record stays disarmed until the app resumes.
    EXPECT_FALSE(exploreState->ExploreModeAnalytics.SendEvent());

    // The background minute is not Explore time.
    controller->SessionInfoAnalytics()->ExplorePlayed = false;
    Application::AdvanceBackgroundTime(60);
    Application::Resume();
    EXPECT_TRUE(exploreState->ExploreModeAnalytics.SendEvent());
    EXPECT_TRUE(controller->SessionInfoAnalytics()->ExplorePlayed);
    // 30 s gives 0.5 minutes; had the minute in the background been counted, it would be 1.5.
    StepSeconds(30);
    Application::Pause();
    ASSERT_EQ(ExploreEvents().size(), 2u);
    const AnalyticsProperties& second = ExploreEvents()[1]->properties;
    // Nothing was found since the last pause, so the event is still sent, with an empty text and a
    // count of 0.
    EXPECT_EQ(Text(second, "explore_mode_markers_scanned"), "");
    EXPECT_EQ(Integer(second, "explore_mode_marker_count"), 0);
    EXPECT_NEAR(Minutes(second), 0.5, 0.01);
    Application::Resume();
}

TEST_F(DinoExploreControllerTest, VisitsWithoutAPauseCollectIntoOneEvent) {
    EnterExplore();
    Found("dinonorth_1");
    // Leaving and coming back must not clear the list: 101 from the first visit and 102 from the
    // second go out together.
    controller->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(1);
    EnterExplore();
    Found("dinonorth_2");
    EXPECT_TRUE(ExploreEvents().empty());

    Application::Pause();
    ASSERT_EQ(ExploreEvents().size(), 1u);
    EXPECT_EQ(Text(ExploreEvents()[0]->properties, "explore_mode_markers_scanned"), "101,102");
    Application::Resume();
}

TEST_F(DinoExploreControllerTest, APauseInAnotherModeSendsNoExploreRecord) {
    EnterExplore();
    Found("dinonorth_1");
    controller->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(1);
    // Home is the current state here, so Explore does not answer the pause.
    Application::Pause();
    Application::Resume();
    EXPECT_TRUE(ExploreEvents().empty());
    // The marker was not sent, so it must still be in the list for a later pause in Explore.
    EXPECT_EQ(exploreState->ExploreModeAnalytics.ListOfMarkerIDsScanned, std::vector<int>{101});
}

TEST_F(DinoExploreControllerTest, AModelClickCountsAndRequestsTheCloseUpOfThatDinosaur) {
    EnterExplore();
    exploreState->OnModelClicked("dinonorth_2", "Triceratops", DinoGameStates::Explore);

    // The click is counted in the preferences and must read the same through the session's
    // analytics.
    EXPECT_EQ(Prefs::GetInt("LifeTimeExploreModelsClicked", 0), 1);
    EXPECT_EQ(controller->SessionInfoAnalytics()->LifeTimeExploreModelsClicked(), 1);
    // The model, its marker and the state to return to are stored before the change of state is
    // tried, so they are set even though the request finds no state.
    EXPECT_EQ(controller->DinoModelSelected, "Triceratops");
    EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_2");
    EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::Explore);
    EXPECT_TRUE(HasTranscript("audio play \"Dino Detail Click\" volume 1 loop 0"));
    // The close-up has no state yet: the request is logged and Explore stays.
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWWWWWWW ZentorController :: ChangeState :: No State with the enum : "
                                          "LockMode exists in the list. RECHECK"));
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Explore);
}

}  // namespace
