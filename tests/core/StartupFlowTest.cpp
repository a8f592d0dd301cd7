/*
 * Runs the start-up from the splash scene to the base scene and checks the order and timing of
 * what happens on the way. LaunchAndReachTheBaseScene records each transcript line with the engine
 * time, passes the set-up screens and waits for the game controller; ExpectInOrder and TimeOf then
 * read the recorded run. The main tests differ in whether a globe is already stored, which decides
 * between the globe check and the home screen. Two shorter ones look at the logo handler and the
 * camera permission scene alone.
 */
#include "tests/core/CoreFlowFixture.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/MintaloomSplashHandler.h"
#include "core/OverlayImageManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"
#include "tests/support/ListenerOwner.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

// The whole start-up as the app runs it: splash, set-up, base scene, first mode.
class StartupFlowTest : public CoreFlowFixture {
protected:
    void TearDown() override {
        // The sink's callback captures this test object, so it has to be removed before the object
        // goes away.
        Transcript::RemoveSink(m_sink);
        CoreFlowFixture::TearDown();
    }

    void LaunchAndReachTheBaseScene() {
        // The sink is added before Launch so that the first scene load gets a time too; TimeOf
        // could not find it otherwise.
        m_sink = Transcript::AddSink([this](const std::string& line) { timed.push_back({line, Time::TimeAsDouble()}); });
        Launch();
        PassSetUpScreens();
        // A live controller is not enough: its session analytics must exist as well. The wait is
        // limited to 300 frames, which is 10 s. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(StepUntil([] { return DinoGameController::Instance.IsAlive() && DinoGameController::Instance.Get()->SessionInfoAnalytics() != nullptr; }, 30 * 10));
    }

    // Gives the time of the first matching line. If there is none, the failure is recorded and -1
    // returned, so the calling test still runs on.
    double TimeOf(const std::string& a_strLine) const {
        for (const auto& [line, time] : timed) {
            if (line == a_strLine) return time;
        }
        ADD_FAILURE() << "no transcript line '" << a_strLine << "'";
        return -1;
    }

    // Every line appears, in this order.
    void ExpectInOrder(const std::vector<std::string>& a_lstLines) const {
        size_t at = 0;
        for (const std::string& line : a_lstLines) {
            // The search resumes after the previous hit, so other lines may lie in between, but a
            // line listed twice needs two separate occurrences.
            size_t found = TranscriptIndex(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
            at = found + 1;
        }
    }

    std::vector<std::pair<std::string, double>> timed;

private:
    int m_sink = 0;
};

TEST_F(StartupFlowTest, AFirstLaunchWithoutAStoredGlobeAsksForTheGlobeCheck) {
    LaunchAndReachTheBaseScene();
    ExpectInOrder({"scene load DinoSplashscreen single", "audio play mintaloom-splash-sfx volume 1 loop 0",
                   "audio play selection_screen_bg_music volume 0.1 loop 1", "template dino-splashscreen-overlay-img",
                   "scene load DinoAppSetup single", "scene load DinoHomescreen single"});

    EXPECT_EQ(CountTranscript("audio play mintaloom-splash-sfx volume 1 loop 0"), 1u);
    // The logo animation lasts 2.4 s; the splash starts one frame after its scene loads.
    const double frame = 1.0 / 30;
    const double splash = TimeOf("scene load DinoSplashscreen single");
    const double music = TimeOf("audio play selection_screen_bg_music volume 0.1 loop 1");
    const double setup = TimeOf("scene load DinoAppSetup single");
    // Events can fall only on frame boundaries, so each wait is allowed up to one frame more than
    // its length, and the lower bound gives way by a millionth for rounding. The music has to
    // start 2.6 s after the splash begins, and the set-up scene follows 2 s after the music.
    EXPECT_GE(music - splash - frame, 2.6 - 1e-6);
    EXPECT_LT(music - splash - frame, 2.6 + frame);
    EXPECT_GE(setup - music, 2.0 - 1e-6);
    EXPECT_LT(setup - music, 2.0 + frame);

    EXPECT_TRUE(HasLog(LogLevel::Info, "[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language English"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "Globe check done = False"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "IsSupportedArKitOrArCore = True"));
    // The request is for the globe check: entered when the base scene holds its state, else
    // ending on the no-state warning with the home screen never shown.
    const bool globeCheckEntered = DinoGameController::Instance.Get()->CurrentGameState() == DinoGameStates::GlobeCheck;
    EXPECT_EQ(CountWarnings("WWWWWWWWWWWWWWW ZentorController :: ChangeState :: No State with the enum : GlobeCheck "
                            "exists in the list. RECHECK"),
              globeCheckEntered ? 0u : 1u);
    EXPECT_FALSE(HasTranscript("template dino-homescreen-ui-phone-arkit"));
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeSetupDone);
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeBundlesSyncDone);
    EXPECT_EQ(Prefs::GetInt("ar_session_ready_pref", -1), 1);
}

TEST_F(StartupFlowTest, WithAStoredGlobeTheHomeScreenOpensAndTheSessionIsReportedInTheBackground) {
    // Stored by an earlier run.
    Boot();
    Prefs::SetInt("DinoOldOrNewGlobe", 2);
    // The value is saved before the launch, which must then find the globe check already done and
    // open the home screen.
    Prefs::Save();
    LaunchAndReachTheBaseScene();
    StepFrames(1);
    ExpectInOrder({"scene load DinoHomescreen single", "template dino-homescreen-ui-phone-arkit",
                   "audio play dino-game-bg-music volume 0.3 loop 1", "audio play aud_main_home volume 1 loop 0"});
    EXPECT_TRUE(HasLog(LogLevel::Info, "Globe check done = True"));
    EXPECT_EQ(DinoGameController::Instance.Get()->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_FALSE(Zentor::OverlayImageManager::Instance.Get()->m_refCustomOverlayObject.IsAlive());
    // The controller's warning about a missing state starts with a row of W's, so finding none
    // means that no such state change failed.
    for (const std::string& warning : Warnings()) EXPECT_EQ(warning.find("WWWW"), std::string::npos) << warning;

    StepSeconds(60);
    // Pausing stands for sending the app to the background, so the session event is looked up only
    // after it.
    Application::Pause();
    // The loop runs on after a match, so the last SessionInfo event is the one examined.
    const AnalyticsEvent* session = nullptr;
    for (const auto& event : AnalyticsClient::Tracked()) {
        if (event.name == "SessionInfo") session = &event;
    }
    ASSERT_NE(session, nullptr);
    // Starts as false, so an event without the property fails the test just as a false value does.
    bool arkitSupported = false;
    for (const auto& [key, value] : session->properties) {
        if (key == "arkit_supported") arkitSupported = AnalyticsClient::ToJson(value).get<bool>();
    }
    EXPECT_TRUE(arkitSupported);
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameState :: Homescreen :: Sending analytics"));
    Application::Resume();
}

TEST_F(StartupFlowTest, TheLogoHandlerPlaysItsSoundAndReportsTheLogosEndOnce) {
    Launch();
    MintaloomSplashHandler* handler = nullptr;
    // The search includes inactive children, so the handler is found even if its object is
    // switched off at that moment.
    for (GameObject* root : SceneManager::GetSceneByName("DinoSplashscreen")->GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<MintaloomSplashHandler>(true)) handler = found;
    }
    ASSERT_NE(handler, nullptr);
    int completed = 0;
    handler->OnAnimationComplete.Subscribe(testing_support::NewListenerOwner(), [&] { ++completed; });
    // Launching may already have played the splash sound; once the captured lines are cleared, a
    // match can come only from the StartAnim call below.
    ClearCaptured();
    handler->StartAnim();
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio play mintaloom-splash-sfx volume 1 loop 0"));
    skeletal::SkeletonGraphic* logo = handler->m_refLogoSkeleton.Get();
    ASSERT_NE(logo, nullptr);
    // One step of 3 s goes past the end of the 2.4 s logo, so completion must be reported within
    // this call.
    logo->AdvanceState(3.0f);
    EXPECT_EQ(completed, 1);
    // It stopped listening: a second pass of the logo reports nothing.
    logo->AnimationState()->SetAnimation(0, "animation", false);
    logo->AdvanceState(3.0f);
    EXPECT_EQ(completed, 1);
}

// The scene is loaded directly, without the splash and set-up before it, and has two frames to ask
// for the base scene.
TEST_F(StartupFlowTest, TheCameraPermissionSceneGoesOnToTheBaseSceneAfterItsFirstFrame) {
    Boot();
    SceneManager::LoadScene("DinoCameraPermission");
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("scene load DinoHomescreen single"));
}

}  // namespace
