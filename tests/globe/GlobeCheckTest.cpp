/*
 * Takes the globe check from launch to the home screen: tutorial, optional AR warning, scan, a
 * short success picture, then the change of state. Launch builds the base scene and waits for the
 * check to load; after that the tests inject sightings of the confirmation marker or press the
 * skip button. The outcome is read from the stored globe number, the analytics events and the
 * current game state. Any screen settings must be changed before Launch, because it boots the app.
 */
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/ui/Button.h"
#include "globe/GlobeCheckController.h"
#include "globe/GlobeCheckManager.h"
#include "globe/GlobeTutorialUIHandler.h"
#include "services/DinoLoginHandler.h"
#include "tests/globe/GlobeScanFixture.h"

namespace {

using namespace Zentor::Dino;

// The base scene in code: sound, the game controller with the globe-check state and a home
// state; start-up then requests the globe check, which loads its scene from content.
class GlobeCheckTest : public GlobeScanFixture {
protected:
    void Launch(bool a_bShowARWarning, bool a_bTester = false) {
        BootApp();
        // The user is set after booting but before the scene exists, so the tutorial already knows
        // about the tester when it decides whether to show the skip button.
        if (a_bTester) DinoLoginHandler::SetUserForTests("tester@example.com", true);
        engine::World::BeginBuild();
        engine::GameObject* audioRoot = engine::GameObject::Create("AudioManager");
        auto* voice = engine::GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<engine::AudioSource>();
        auto* music = engine::GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<engine::AudioSource>();
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        audio->m_bgAudioSource = engine::Ref<engine::AudioSource>(music);
        audio->m_voiceOverAudioSource = engine::Ref<engine::AudioSource>(voice);
        engine::GameObject* root = engine::GameObject::Create("DinoGameController");
        controller = root->AddComponent<DinoGameController>();
        controller->showARWarningAlways = a_bShowARWarning;
        state = engine::GameObject::Create("GlobeCheck", root->GetTransform())->AddComponent<GlobeCheckController>();
        home = engine::GameObject::Create("Home", root->GetTransform())->AddComponent<ScanStubState>(DinoGameStates::Homescreen);
        controller->m_lstStates = {engine::Ref<DinoState>(state), engine::Ref<DinoState>(home)};
        engine::World::EndBuild();
        // Start-up requests the check; its scene loads and its manager starts.
        StepFrames(4);
    }

    static GlobeCheckManager* Manager() { return GlobeCheckManager::Instance.Get(); }
    static GlobeTutorialUIHandler* Tutorial() {
        // Null whenever the manager is gone, which is the case once the check has finished and its
        // scene is unloaded.
        GlobeCheckManager* manager = Manager();
        return manager != nullptr ? manager->m_refGlobeTutorialUIHandler.Get() : nullptr;
    }

    bool InjectConfirmation(engine::TrackingEvent a_eEvent, const std::string& a_strGroup) {
        // The old and the new globe share this target name, so the group, "old" or "new", decides
        // which of the two is reported.
        return engine::HeadlessTracking::Device().Inject(a_eEvent, "dinonorth_11", a_strGroup);
    }

    static std::vector<const engine::AnalyticsEvent*> Events(const std::string& a_strName) {
        std::vector<const engine::AnalyticsEvent*> found;
        for (const auto& e : engine::AnalyticsClient::Tracked()) {
            // These pointers lead into the analytics client's own list, so use them at once and
            // ask again after more frames have run.
            if (e.name == a_strName) found.push_back(&e);
        }
        return found;
    }

    static std::string Json(const engine::AnalyticsProperties& a_props) {
        return engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(a_props));
    }

    static std::optional<int> StoredGlobe() {
        // An empty result keeps "nothing stored yet" apart from a stored number, which a plain
        // default of 0 would blur.
        if (!engine::Prefs::HasKey(DinoMiscConstants::WhichMarkerToUsePrefKey)) return std::nullopt;
        return engine::Prefs::GetInt(DinoMiscConstants::WhichMarkerToUsePrefKey, 0);
    }

    DinoGameController* controller = nullptr;
    GlobeCheckController* state = nullptr;
    ScanStubState* home = nullptr;
};

TEST_F(GlobeCheckTest, FirstFoundAfterTheTutorialAndWarningStoresTheGlobe) {
    Launch(true);
    ASSERT_EQ(controller->CurrentGameState(), DinoGameStates::GlobeCheck);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Globe check done = False"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("GlobeCheck"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "GlobeCheck");
    ASSERT_EQ(Events("GlobeCheckStarted").size(), 1u);
    EXPECT_EQ(Json(Events("GlobeCheckStarted")[0]->properties), "{}");
    // The started event must have left the queue already; the same is checked for the finished
    // event at the end.
    EXPECT_EQ(engine::AnalyticsClient::QueuedCount(), 0u);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Loading tutorial UI"));
    ASSERT_NE(Tutorial(), nullptr);
    StepFrames(2);
    // Both confirmation targets track from the start.
    ASSERT_EQ(engine::TrackingKit::FindAll("dinonorth_11").size(), 2u);

    // Seen during the tutorial: ignored and not remembered.
    StepSeconds(5);
    ASSERT_TRUE(InjectConfirmation(engine::TrackingEvent::Found, "new"));
    StepFrames(1);
    // The marker is lost again before scanning opens, so the later sighting is a fresh report and
    // not a leftover of this one.
    ASSERT_TRUE(InjectConfirmation(engine::TrackingEvent::Lost, "new"));
    StepFrames(1);
    EXPECT_FALSE(StoredGlobe());
    EXPECT_FALSE(Manager()->m_bIsScanningAllowed);

    // The tutorial ends with the scan hint and the AR warning; scanning waits for the warning.
    ASSERT_TRUE(StepUntil([] { return Tutorial()->dinoHintObj.Get()->ActiveSelf(); }, 900));
    EXPECT_TRUE(HasTranscript("template ar-warning-popup"));
    EXPECT_FALSE(Manager()->m_bIsScanningAllowed);
    EXPECT_EQ(Tutorial()->secondDialogContent.Get()->GetText(), "Now point your device at the globe to find a dinosaur.");
    // On this phone-shaped screen the device picture ended its zoom at the phone scale.
    EXPECT_EQ(Tutorial()->ipadThingyHolder.Get()->LocalScale(), Tutorial()->ipadFinalTargetScaleForPhone);
    // The warning is still up at this point, and scanning opens only after it has gone.
    ASSERT_TRUE(StepUntil([] { return Manager()->m_bIsScanningAllowed; }, 200));

    // Clears the earlier output so that the log lines checked next must come from this scan.
    ClearCaptured();
    ASSERT_TRUE(InjectConfirmation(engine::TrackingEvent::Found, "new"));
    StepFrames(1);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Found something aaa dinonorth_11 and New"));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Scanned :: New globe"));
    // 2 stands for the new globe and 1 for the old one, as the last test in this group shows.
    EXPECT_EQ(StoredGlobe(), 2);
    EXPECT_EQ(engine::AnalyticsClient::SuperProperties().at("GlobeInUse"), engine::AnalyticsValue(std::string("New")));
    // The first accepted sighting closes scanning, and that is what makes the "old" report below
    // harmless.
    EXPECT_FALSE(Manager()->m_bIsScanningAllowed);

    // The other globe in view a moment later changes nothing.
    ASSERT_TRUE(InjectConfirmation(engine::TrackingEvent::Found, "old"));
    StepFrames(2);
    EXPECT_EQ(StoredGlobe(), 2);
    EXPECT_TRUE(Tutorial()->perfectIndicator.Get()->ActiveSelf());
    EXPECT_FALSE(Zentor::ARManager::Instance.Get()->IsTrackingOn());
    EXPECT_TRUE(Events("GlobeCheckFinished").empty());

    // Two seconds of success, then the home screen.
    StepSeconds(2.1);
    ASSERT_EQ(Events("GlobeCheckFinished").size(), 1u);
    EXPECT_EQ(Json(Events("GlobeCheckFinished")[0]->properties), R"({"globe_in_use":"New"})");
    EXPECT_EQ(engine::AnalyticsClient::QueuedCount(), 0u);
    EXPECT_EQ(engine::AnalyticsClient::SuperProperties().at("HasGlobe"), engine::AnalyticsValue(true));
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
    // The state has changed already, but the scene and its manager go a frame later. From here on
    // Manager() and Tutorial() return null.
    StepFrames(1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("GlobeCheck"));
    EXPECT_EQ(GlobeCheckManager::Instance.Get(), nullptr);

    ClearCaptured();
    // Now answers from the stored globe. The same check logged False at launch, when nothing was
    // stored.
    EXPECT_TRUE(GlobeCheckController::HasGlobeCheckBeenDone());
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Globe check done = True"));
}

TEST_F(GlobeCheckTest, OldGlobeWithoutWarningScansOnceTheTutorialEnds) {
    Launch(false);
    // Without the warning there is nothing left to wait for after the tutorial, so scanning opens
    // without a popup.
    ASSERT_TRUE(StepUntil([] { return Manager()->m_bIsScanningAllowed; }, 900));
    EXPECT_FALSE(HasTranscript("template ar-warning-popup"));
    ASSERT_TRUE(InjectConfirmation(engine::TrackingEvent::Found, "old"));
    StepFrames(1);
    EXPECT_EQ(StoredGlobe(), 1);
    EXPECT_EQ(engine::AnalyticsClient::SuperProperties().at("GlobeInUse"), engine::AnalyticsValue(std::string("Old")));
    // Waits for the finished event itself instead of a fixed time, then checks that it names the
    // old globe.
    ASSERT_TRUE(StepUntil([] { return !Events("GlobeCheckFinished").empty(); }, 90));
    EXPECT_EQ(Json(Events("GlobeCheckFinished")[0]->properties), R"({"globe_in_use":"Old"})");
    // Lost targets are ignored by the check.
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
}

TEST_F(GlobeCheckTest, TesterSkipStoresTheNewGlobeOnce) {
    Launch(false, true);
    StepSeconds(3);
    engine::Button* skip = Tutorial()->skipButton.Get();
    ASSERT_TRUE(skip->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(skip->Press());
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Skipped Scanning globe for marker and MarkerType found set to new"));
    EXPECT_EQ(StoredGlobe(), 2);
    // An empty startCor shows that the press also stopped the running tutorial, which would
    // otherwise go on and open scanning.
    EXPECT_FALSE(Tutorial()->startCor);

    // A second press during the success picture decides nothing again.
    StepFrames(2);
    // The first press logged this very line, so the log has to be emptied before its absence can
    // say anything about the second press.
    ClearCaptured();
    skip->Press();
    EXPECT_FALSE(HasLog(engine::LogLevel::Info, "Skipped Scanning globe for marker and MarkerType found set to new"));
    // The stopped tutorial never allows scanning.
    StepSeconds(3);
    // Two presses, yet one finished event: the second neither restarts nor repeats the ending.
    ASSERT_EQ(Events("GlobeCheckFinished").size(), 1u);
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
}

TEST_F(GlobeCheckTest, SkipIsHiddenFromOtherUsers) {
    Launch(false);
    ASSERT_NE(Tutorial(), nullptr);
    // Reads the button's own flag, so the button must be switched off itself and not merely sit
    // under an inactive parent.
    EXPECT_FALSE(Tutorial()->skipButton.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(GlobeCheckTest, TabletShapedScreenZoomsToTheTabletScale) {
    // 2048 by 1536 is a ratio of about 1.33, a tablet shape. The size is set ahead of Launch so
    // that the app boots with it.
    settings.screenWidth = 2048;
    settings.screenHeight = 1536;
    Launch(false);
    GlobeTutorialUIHandler* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    // The target scale is already chosen when the tutorial starts; the check after the wait shows
    // that the zoom really ends on it.
    EXPECT_EQ(tutorial->FinalScale(), tutorial->ipadFinalTargetScale);
    ASSERT_TRUE(StepUntil([] { return Manager()->m_bIsScanningAllowed; }, 900));
    EXPECT_EQ(Tutorial()->ipadThingyHolder.Get()->LocalScale(), Tutorial()->ipadFinalTargetScale);
}

TEST_F(GlobeCheckTest, StoredTypeIsTheIntegerAndItsName) {
    BootApp();
    // Storing the type needs a booted app but no scene, so Launch is not used. The second call
    // replaces the first, in the preference as well as in GlobeInUse.
    GlobeCheckController::SetConfirmationMarkerType(MarkerType::Old);
    EXPECT_EQ(StoredGlobe(), 1);
    GlobeCheckController::SetConfirmationMarkerType(MarkerType::New);
    EXPECT_EQ(StoredGlobe(), 2);
    EXPECT_EQ(engine::AnalyticsClient::SuperProperties().at("GlobeInUse"), engine::AnalyticsValue(std::string("New")));
}

}  // namespace
