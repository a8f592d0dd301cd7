/*
 * Checks the catalogue's find step, in which the user looks for the marker of one locked dinosaur:
 * the scan screen, accepted and wrong markers, the search record, the voice-over, and the ways out
 * by home or skip. StartFind takes a started app from login to a running step, and Found and Lost
 * feed marker events through the headless tracking device. State on the controller and the
 * catalogue changes within the call, while scenes are swapped when frames are stepped, so many
 * checks depend on whether a frame lies between.
 */
#include "tests/globe/CatalogueFixture.h"

#include "core/DinoSessionInfoAnalyticsData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/tracking/HeadlessTracking.h"
#include "globe/ARManager.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoCatalogueARUIManager.h"
#include "globe/DinoToFindUI.h"

using namespace Zentor::Dino;

namespace {

class DinoCatalogueARManagerTest : public CatalogueFixture {
protected:
    // Logged in, the grid open, a locked tile tapped: the find step has started.
    void StartFind(const std::string& a_strKey) {
        LogIn();
        EnterCatalogue();
        Tap(a_strKey);
        StepFrames(3);
        ASSERT_NE(Manager(), nullptr);
        // Drops the logs and transcripts of the way here, including anything the step played in
        // its first frames.
        ClearCaptured();
    }
    // Looked up anew on each call because the instance belongs to the step's scene and can be null
    // once that is unloaded; Ui() and StarShown() need it alive.
    static DinoCatalogueARManager* Manager() { return DinoCatalogueARManager::Instance.Get(); }
    static DinoCatalogueARUIManager* Ui() { return Manager()->m_refUIManager.Get(); }
    static bool StarShown() { return Ui()->m_refARStarHandler.Get()->m_refHolder.Get()->ActiveSelf(); }
    // Sends the event through the tracking device, not straight to the manager, and then steps a
    // frame, in which a pending scene change can be carried out.
    void Found(const std::string& a_strMarker) {
        ASSERT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Found, a_strMarker, "")) << a_strMarker;
        StepFrames(1);
    }
    void Lost(const std::string& a_strMarker) {
        ASSERT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Lost, a_strMarker, "")) << a_strMarker;
        StepFrames(1);
    }
    const DinoCatalogueModeAnalytics& Record() const { return catalogueState->CatalogueModeAnalytics; }
};

TEST_F(DinoCatalogueARManagerTest, StartShowsTheScanScreenForTheDinosaur) {
    StartApp();
    StartFind("Triceratops");

    EXPECT_EQ(Manager()->m_lstMarkersTrackedToProceed, std::vector<std::string>{"dinonorth_2"});
    EXPECT_TRUE(Manager()->m_refMainCamera.Get()->GetGameObject()->ActiveSelf());
    ASSERT_NE(Ui()->m_refAROverlayHandler.Get(), nullptr);
    ASSERT_NE(Ui()->m_refARStarHandler.Get(), nullptr);
    EXPECT_TRUE(StarShown());
    // Starting adds the id and a false at the same position; the false turns true on success, and
    // only then is a time added.
    EXPECT_EQ(Record().ListOfModelIDsClickedForAR, std::vector<int>{2});
    EXPECT_EQ(Record().ListOfModelSuccessfullyFoundInAR, std::vector<bool>{false});
    // No models stand on found markers in this scene.
    EXPECT_FALSE(Zentor::ARManager::Instance.Get()->m_bLoadARModelsWhenTracked);
    // The card shows the dinosaur's picture.
    DinoToFindUI* card = Ui()->m_refAROverlayHandler.Get()->m_refDinoToFindUI.Get();
    ASSERT_NE(card, nullptr);
    const std::shared_ptr<engine::Sprite>& picture = card->m_refDinoImageHolder.Get()->GetSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->Texture(), nullptr);
    // The home button stays drawn over the overlay.
    engine::Transform* home = Ui()->m_refHomeButton.Get()->GetTransform();
    EXPECT_EQ(home->GetSiblingIndex(), static_cast<int>(home->Parent()->ChildCount()) - 1);
}

TEST_F(DinoCatalogueARManagerTest, AcceptedMarkerRecordsTheSearchAndOpensTheCloseUp) {
    StartApp();
    StartFind("Triceratops");
    StepSeconds(30);

    Found("dinonorth_5");  // another dinosaur's marker
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Wrong marker"));
    EXPECT_TRUE(StarShown());
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Catalogue);

    Found("dinonorth_2");
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::LockMode);
    EXPECT_EQ(controller->DinoModelSelected, "Triceratops");
    EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_2");
    EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::Catalogue);
    EXPECT_EQ(catalogueState->DinoToFindInAR, "Triceratops");
    EXPECT_EQ(Record().ListOfModelSuccessfullyFoundInAR, std::vector<bool>{true});
    ASSERT_EQ(Record().ListOfTimeSpentToFindModelInAR.size(), 1u);
    // Times are kept in minutes: 30 seconds give 0.5. The tolerance of 0.01, or 0.6 seconds, takes
    // in the few extra frames.
    EXPECT_NEAR(Record().ListOfTimeSpentToFindModelInAR[0], 0.5f, 0.01f);
    EXPECT_EQ(controller->SessionInfoAnalytics()->LifeTimeCatalogueModelsUnlocked(), 1);
    EXPECT_TRUE(HasTranscript("analytics register HasGlobe true"));

    // Home or skip pressed before the scene is gone change nothing.
    DinoCatalogueARManager* manager = Manager();
    if (manager != nullptr) {
        manager->OnBackClicked();
        manager->OnSkipButtonClicked();
    }
    StepFrames(1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogueAR"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogue"));
    EXPECT_EQ(catalogueState->DinoToFindInAR, "Triceratops");
    EXPECT_EQ(lockState->entered, 1);
}

// Wrongly found markers count as found for the star: it comes back only when every found
// marker is lost. The step's scene stays until the frame's scene step, so the calls below
// reach it as the kit's dispatch would.
TEST_F(DinoCatalogueARManagerTest, StarComesBackOnlyWhenEveryFoundMarkerIsLost) {
    StartApp();
    StartFind("Triceratops");
    Found("dinonorth_5");
    EXPECT_TRUE(StarShown());
    // An empty handle means no routine was started: the wrong marker is listed as tracked but
    // begins no animation.
    EXPECT_EQ(Ui()->m_refAROverlayHandler.Get()->m_refScaleRoutine, engine::RoutineHandle{});

    DinoCatalogueARManager* manager = Manager();
    manager->OnTrackerFound("dinonorth_2");
    EXPECT_FALSE(StarShown());
    EXPECT_NE(Ui()->m_refAROverlayHandler.Get()->m_refScaleRoutine, engine::RoutineHandle{});
    manager->OnTrackerLost("dinonorth_2");
    // dinonorth_5 is still in the list, so losing the right marker is not enough; the list goes
    // from two entries to one and then to none.
    EXPECT_FALSE(StarShown());
    manager->OnTrackerLost("dinonorth_5");
    EXPECT_TRUE(StarShown());
    EXPECT_EQ(manager->m_lstMarkersTracked, std::vector<std::string>{});
}

// The search goes on across the pause as one entry: 30 + 30 seconds give 1.0 minute, and the 60
// spent in the background would have made it 2.0. The record sent on pausing says False, and the
// entry is carried over afterwards so that a later success can still be marked.
TEST_F(DinoCatalogueARManagerTest, TimeInTheBackgroundIsNotSearchTime) {
    StartApp();
    StartFind("Stegosaurus");
    StepSeconds(30);

    engine::Application::Pause();
    const engine::AnalyticsEvent* sent = LastEvent("CatalogueData");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(TextProperty(*sent, "catalogue_mode_models_success_in_ar"), "False");
    engine::Application::AdvanceBackgroundTime(60);
    engine::Application::Resume();
    StepSeconds(30);

    Found("dinonorth_3");
    EXPECT_EQ(Record().ListOfModelIDsClickedForAR, std::vector<int>{3});
    EXPECT_EQ(Record().ListOfModelSuccessfullyFoundInAR, std::vector<bool>{true});
    ASSERT_EQ(Record().ListOfTimeSpentToFindModelInAR.size(), 1u);
    EXPECT_NEAR(Record().ListOfTimeSpentToFindModelInAR[0], 1.0f, 0.01f);
}

TEST_F(DinoCatalogueARManagerTest, HomeButtonReturnsToTheGridWithTheDinosaurStillLocked) {
    StartApp();
    StartFind("Triceratops");
    StepSeconds(3);

    ASSERT_TRUE(Ui()->m_refHomeButton.Get()->GetComponent<engine::Button>()->Press());
    // This and the next two effects happen within the press. They have to be read now, as the
    // manager goes with its scene.
    EXPECT_TRUE(catalogueState->DinoToFindInAR.empty());
    EXPECT_FALSE(Manager()->m_refMainCamera.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Zentor::ARManager::Instance.Get()->IsTrackingOn());
    StepFrames(2);

    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoCatalogueAR"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("DinoCatalogue"));
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Catalogue);
    ASSERT_NE(TileOf("Triceratops"), nullptr);
    EXPECT_TRUE(TileOf("Triceratops")->dinoCatalogueData->IsLocked);
    // Giving up leaves the attempt as false with no time, so the two lists can differ in length.
    EXPECT_EQ(Record().ListOfModelSuccessfullyFoundInAR, std::vector<bool>{false});
    EXPECT_TRUE(Record().ListOfTimeSpentToFindModelInAR.empty());
}

// The scan voice-over plays at most once per run and on at most five runs.
TEST_F(DinoCatalogueARManagerTest, ScanVoiceOverFollowsItsCounterAndPlaysOncePerRun) {
    struct Case {
        int stored;
        bool plays;
        int after;
    };
    for (const Case& c : {Case{0, true, 1}, Case{4, true, 5}, Case{5, false, 5}}) {
        SCOPED_TRACE(c.stored);
        StartApp();
        engine::Prefs::SetInt(DinoCatalogueARManager::DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, c.stored);
        LogIn();
        EnterCatalogue();
        // StartFind is not used because it clears the transcript after the first frames, when the
        // sound may already have played.
        ClearCaptured();
        Tap("Triceratops");
        StepFrames(3);
        EXPECT_EQ(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"), c.plays);
        EXPECT_EQ(engine::Prefs::GetInt(DinoCatalogueARManager::DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY),
                  c.after);
        EXPECT_TRUE(DinoCatalogueARManager::m_bIsInitialAudioPlayed);

        // A second find step in the same run stays silent.
        Manager()->OnBackClicked();
        StepFrames(2);
        ClearCaptured();
        Tap("Stegosaurus");
        StepFrames(3);
        EXPECT_FALSE(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"));
        EXPECT_EQ(engine::Prefs::GetInt(DinoCatalogueARManager::DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY),
                  c.after);
    }
}

TEST_F(DinoCatalogueARManagerTest, VoiceOverWaitsForTheARWarning) {
    StartApp();
    controller->showARWarningAlways = true;
    StartFind("Triceratops");
    EXPECT_FALSE(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"));
    // The transcript alone would not do, as StartFind has cleared it; the flag shows that nothing
    // was played before that.
    EXPECT_FALSE(DinoCatalogueARManager::m_bIsInitialAudioPlayed);

    StepSeconds(5);  // the warning closes by itself after 4 s
    EXPECT_TRUE(HasTranscript("audio play aud_wtd_firstar volume 1 loop 0"));
}

// Pressing skip has the effect of finding the dinosaur's first marker, dinonorth_4 for
// Velociraptor. The login goes straight to the handler to set the tester flag, and it precedes
// EnterCatalogue.
TEST_F(DinoCatalogueARManagerTest, SkipIsForTestersAndFindsTheFirstMarker) {
    struct Case {
        bool tester;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.tester);
        StartApp();
        DinoLoginHandler::SetUserForTests("grown-up@example.com", c.tester);
        EnterCatalogue();
        Tap("Velociraptor");
        StepFrames(3);
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(Ui()->m_refSkipBtn.Get()->ActiveSelf(), c.tester);
        if (c.tester) {
            ASSERT_TRUE(Ui()->m_refSkipBtn.Get()->GetComponent<engine::Button>()->Press());
            EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::LockMode);
            EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_4");
            EXPECT_EQ(controller->DinoModelSelected, "Velociraptor");
        }
    }
}

// The ratios are 1.6, 2.22 and 1.33: the first two share the large button and the squarer screen
// gets the small one, so the change lies between 1.33 and 1.6.
TEST_F(DinoCatalogueARManagerTest, HomeButtonIsLaidOutByTheScreenShape) {
    struct Case {
        int width;
        int height;
        engine::Vector2 position;
        engine::Vector2 size;
    };
    for (const Case& c : {Case{1600, 1000, {60, -60}, {260, 260}}, Case{2400, 1080, {60, -60}, {260, 260}},
                          Case{2048, 1536, {40, -40}, {160, 160}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        settings.screenWidth = c.width;
        settings.screenHeight = c.height;
        StartApp();
        StartFind("Triceratops");
        engine::RectTransform* home = Ui()->m_refHomeButton.Get()->GetRectTransform();
        EXPECT_EQ(home->AnchoredPosition(), c.position);
        EXPECT_EQ(home->SizeDelta(), c.size);
    }
}

}  // namespace
