/*
 * Checks what the catalogue game state does when it is entered, left, sent to the background and
 * brought back. Entering starts the music, perhaps an introduction, and loads the grid scene on
 * top of what is there; leaving unloads that scene, which takes effect by the next frame. A pause
 * while this state is current sends one analytics record, and resuming starts a new one. Time is
 * moved by stepping frames, so the minutes in a record can be worked out from the seconds stepped.
 */
#include "tests/globe/CatalogueFixture.h"

#include "engine/runtime/Application.h"

using namespace Zentor::Dino;

namespace {

class DinoDineControllerTest : public CatalogueFixture {};

TEST_F(DinoDineControllerTest, EnteringPlaysTheMusicAndOpensTheGridScene) {
    StartApp();
    EnterCatalogue();

    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Name(), "dino-game-catalogue-bg-music");
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_TRUE(controller->SessionInfoAnalytics()->CataloguePlayed);
    EXPECT_TRUE(catalogueState->CatalogueModeAnalytics.SendEvent());
    EXPECT_TRUE(HasTranscript("scene load DinoCatalogue additive"));
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoCatalogue");
    // One tile for each dinosaur in the table shows that the grid was filled, not just that its
    // scene was loaded.
    EXPECT_EQ(Tiles().size(), DinoDataHandler::DictKeyToDinoDataMap().Count());
}

// The introduction is tried once per run and plays on at most five runs.
TEST_F(DinoDineControllerTest, IntroVoiceOverFollowsItsCounter) {
    struct Case {
        int stored;
        bool plays;
        int after;
    };
    // With 4 stored, the introduction plays and the counter becomes 5; with 5 it stays silent. A 9
    // is left as it is, not cut back to 5.
    for (const Case& c : {Case{0, true, 1}, Case{2, true, 3}, Case{4, true, 5}, Case{5, false, 5}, Case{9, false, 9}}) {
        SCOPED_TRACE(c.stored);
        StartApp();
        // Stored before the catalogue is entered, because entering reads the counter and decides
        // there.
        engine::Prefs::SetInt(Dine::DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, c.stored);
        EnterCatalogue();

        EXPECT_EQ(HasTranscript("audio play aud_wtd_intro volume 1 loop 0"), c.plays);
        EXPECT_EQ(engine::Prefs::GetInt(Dine::DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY), c.after);
        // Set even when the counter kept the introduction silent: the flag means that it was tried
        // in this run, not that it was heard.
        EXPECT_TRUE(catalogueState->m_bIsInitialAudioPlayed);

        // Back from the home screen in the same run: nothing more.
        controller->RequestChangeState(DinoGameStates::Homescreen);
        StepFrames(1);
        // Without this, the line from the first visit would still be found and the check below
        // would fail.
        ClearCaptured();
        EnterCatalogue();
        EXPECT_FALSE(HasTranscript("audio play aud_wtd_intro volume 1 loop 0"));
        EXPECT_EQ(engine::Prefs::GetInt(Dine::DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY), c.after);
    }
}

TEST_F(DinoDineControllerTest, BackgroundSendsOneRecordAndStartsAfresh) {
    StartApp();
    EnterCatalogue();
    StepSeconds(30);

    engine::Application::Pause();
    ASSERT_EQ(CountEvents("CatalogueData"), 1);
    const engine::AnalyticsEvent* first = LastEvent("CatalogueData");
    auto spent = first->properties.find("catalogue_mode_time_spent");
    ASSERT_NE(spent, first->properties.end());
    // 30 s stepped is 0.5 minutes; the tolerance of 0.01 is 0.6 s and covers the frames around the
    // entry.
    EXPECT_NEAR(std::get<float>(spent->second), 0.5f, 0.01f);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "GameState :: Catalogue :: Sending analytics"));
    EXPECT_TRUE(HasTranscript("analytics flush"));
    // These two minutes must not count: the next record expects 6 s, which is 0.1 minutes, where
    // counting them would give 2.1.
    engine::Application::AdvanceBackgroundTime(120);
    engine::Application::Resume();

    // Resuming arms the record again; otherwise the second pause would send nothing.
    EXPECT_TRUE(catalogueState->CatalogueModeAnalytics.SendEvent());
    EXPECT_TRUE(catalogueState->CatalogueModeAnalytics.ListOfModelIDsClickedForDetails.empty());
    StepSeconds(6);
    engine::Application::Pause();
    ASSERT_EQ(CountEvents("CatalogueData"), 2);
    const engine::AnalyticsEvent* second = LastEvent("CatalogueData");
    EXPECT_NEAR(std::get<float>(second->properties.find("catalogue_mode_time_spent")->second), 0.1f, 0.01f);
    engine::Application::Resume();
}

TEST_F(DinoDineControllerTest, NoRecordIsSentFromAnotherMode) {
    StartApp();
    EnterCatalogue();
    controller->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(1);

    engine::Application::Pause();
    // Leaving the catalogue sends nothing either, so the count is zero for the visit and for the
    // pause after it.
    EXPECT_EQ(CountEvents("CatalogueData"), 0);
    engine::Application::Resume();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogue"));
}

TEST_F(DinoDineControllerTest, GridHomeButtonForgetsTheSearchAndGoesHome) {
    StartApp();
    EnterCatalogue();
    catalogueState->DinoToFindInAR = "Triceratops";
    StepFrames(1);  // the grid's Start binds its home button

    ASSERT_TRUE(Grid()->goHomeButton.Get()->Press());
    // The search is cleared and the state changed within the press itself, while the scene is gone
    // only after the next frame.
    EXPECT_TRUE(catalogueState->DinoToFindInAR.empty());
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
    StepFrames(1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogue"));
}

// Leaving and coming back within one frame must still end with exactly one grid scene.
TEST_F(DinoDineControllerTest, ReenteringWhileTheUnloadIsPendingLoadsTheSceneAgain) {
    StartApp();
    EnterCatalogue();
    // The state asked for is the one already running, so the old scene's unload and the new load
    // fall together.
    controller->RequestChangeState(DinoGameStates::Catalogue);
    StepFrames(2);

    int copies = 0;
    // Counted by hand because IsLoaded gives the same answer for one copy as for two.
    for (engine::Scene* scene : engine::World::LoadedScenes()) copies += scene->Name() == "DinoCatalogue" ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(Tiles().size(), DinoDataHandler::DictKeyToDinoDataMap().Count());
}

}  // namespace
