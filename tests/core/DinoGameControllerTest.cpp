/*
 * Drives the game controller through start-up, mode changes, the close-up, session analytics and
 * the popups it opens. A small scene is built in code, with recording states registered in a
 * chosen order; they write their calls into one shared list, so whole sequences can be compared.
 * The first frame makes the start-up request, which depends on the stored DinoOldOrNewGlobe value,
 * so a test that wants to begin on the home screen must store one before that frame. The popup
 * tests begin from the same start and then press buttons or let time pass.
 */
#include "tests/core/CoreFlowFixture.h"

#include "core/ARWarningHandler.h"
#include "core/DinoAppBrain.h"
#include "core/DinoGameController.h"
#include "core/DinoState.h"
#include "engine/core/Time.h"
#include "engine/device/HeadlessPermissions.h"
#include "engine/device/Permissions.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Prefs.h"
#include "globe/DinoMarkerHandler.h"
#include "globe/DinoTextToHash.h"
#include "services/LoginRequiredPopupHandler.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/support/ListenerOwner.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

// Warnings are compared as whole lines, so the run of letters and the spacing are part of what is
// checked.
const std::string SAME_STATE_WARNING =
    "WWWWWWWWWWWWWWW ZentorController :: RequestChangeState :: Current State is the same as requested state.";

std::string NoStateWarning(const std::string& a_strValue) {
    return "WWWWWWWWWWWWWWW ZentorController :: ChangeState :: No State with the enum : " + a_strValue +
           " exists in the list. RECHECK";
}

// Writes every call it gets, with what the controller reports at that moment.
class RecordingState : public DinoState {
public:
    // Points at the fixture's list, which the states of one test share. While it is null, Write
    // records nothing.
    std::vector<std::string>* calls = nullptr;
    std::string label;

    void OnEnter() override {
        // The base method runs too, so this remains a working state and not just a recorder; a
        // test further down reads its stopwatch and time spent.
        DinoState::OnEnter();
        // Asks the controller during the call, which makes the timing visible: while a mode is
        // being entered, CurrentGameState still gives the mode being left.
        const DinoGameController* controller = DinoGameController::Instance.Get();
        Write("enter " + label + " current=" + ToString(controller->CurrentGameState()) +
              " previous=" + ToString(controller->PreviousGameState()) +
              " releases=" + std::to_string(Resources::UnloadUnusedAssetsCount()));
    }
    void OnExit() override {
        DinoState::OnExit();
        // The release count places the unload within the sequence. An exit line with 1 followed by
        // an enter line with 2 means that it ran between the two.
        Write("exit " + label + " releases=" + std::to_string(Resources::UnloadUnusedAssetsCount()));
    }
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override {
        Write("changed " + label + " " + ToString(a_ePrevious) + "->" + ToString(a_eCurrent));
    }

private:
    void Write(const std::string& a_strLine) {
        if (calls != nullptr) calls->push_back(a_strLine);
    }
};

class DinoGameControllerTest : public CoreFlowFixture {
protected:
    void SetUp() override {
        CoreFlowFixture::SetUp();
        Boot();
    }

    // A base scene built in code: the app brain, the states in list order, the controller.
    DinoGameController* BuildController(const std::vector<std::pair<std::string, DinoGameStates>>& a_lstStates) {
        // The state list is filled by hand inside this build block. It has to be complete before
        // the first frame, when the controller looks up the state to start in.
        World::BeginBuild();
        GameObject::Create("DinoAppBrain")->AddComponent<DinoAppBrain>();
        GameObject::Create("DinoTextToHash")->AddComponent<DinoTextToHash>();
        GameObject* root = GameObject::Create("DinoGameController");
        auto* controller = root->AddComponent<DinoGameController>();
        // The order given here matters twice: states are notified in list order, and of two states
        // with the same value the first is the one entered.
        for (const auto& [label, value] : a_lstStates) {
            auto* state = GameObject::Create(label, root->GetTransform())->AddComponent<RecordingState>();
            state->GameState = value;
            state->label = label;
            state->calls = &calls;
            // Kept in the same order as the controller's list, so states[0] is the first state a
            // test named.
            states.push_back(state);
            controller->m_lstStates.push_back(Ref<DinoState>(state));
        }
        World::EndBuild();
        return controller;
    }

    // Built and started: the start-up request has been made.
    DinoGameController* StartController(const std::vector<std::pair<std::string, DinoGameStates>>& a_lstStates) {
        DinoGameController* controller = BuildController(a_lstStates);
        StepFrames(1);
        // Drops what the start-up itself wrote, so that a test compares just what it causes. The
        // release count is not reset: after a start-up that entered a state it stands at 1, which
        // is why later exit lines say releases=1.
        calls.clear();
        ClearCaptured();
        return controller;
    }

    std::vector<std::string> calls;
    std::vector<RecordingState*> states;
};

TEST_F(DinoGameControllerTest, AChangeExitsReleasesEntersThenNotifiesEveryStateInListOrder) {
    DinoGameController* controller = BuildController(
        {{"Explore", DinoGameStates::Explore}, {"Home", DinoGameStates::Homescreen}, {"Globe", DinoGameStates::GlobeCheck}});
    StepFrames(1);
    // No globe stored: the start-up goes to the globe check, the first change from none.
    EXPECT_TRUE(HasLog(LogLevel::Info, "Globe check done = False"));
    // One enter line and one changed line for each of the three states. There is no exit line,
    // because no mode was running before.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "enter Globe current=None previous=None releases=1");
    EXPECT_EQ(calls[1], "changed Explore None->GlobeCheck");
    calls.clear();

    controller->RequestChangeState(DinoGameStates::Homescreen);
    // The unload falls after the old mode has been exited and before the new one is entered, so
    // the count goes from 1 to 2. The enter line still reports GlobeCheck as current; the
    // controller switches to Homescreen after OnEnter and before the notifications have all
    // returned to the caller, as the checks below confirm.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Globe releases=1",
                                               "enter Home current=GlobeCheck previous=GlobeCheck releases=2",
                                               "changed Explore GlobeCheck->Homescreen",
                                               "changed Home GlobeCheck->Homescreen",
                                               "changed Globe GlobeCheck->Homescreen"}));
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_EQ(controller->PreviousGameState(), DinoGameStates::GlobeCheck);
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(DinoGameControllerTest, AStoredGlobeStartsOnTheHomeScreenAndTheSessionRecordIsReady) {
    // Any stored value used in these tests, 2 here and 1 elsewhere, sends the start-up to the home
    // screen instead of the globe check.
    Prefs::SetInt("DinoOldOrNewGlobe", 2);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen}});
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
    ASSERT_NE(controller->SessionInfoAnalytics(), nullptr);
    EXPECT_TRUE(controller->SessionInfoAnalytics()->SendEvent());
    // Plane AR needs the service package and a ready session; no check has run here.
    EXPECT_FALSE(controller->SessionInfoAnalytics()->IsARKitSupported);
}

TEST_F(DinoGameControllerTest, StartUpReadsTheMarkerTableAndReportsThePlaneARAnswer) {
    // Has to be set before the first frame, since the start-up works out the plane AR answer and
    // puts it in the session record.
    ARSessionCheckAvailability::IsARSessionReady = true;
    DinoGameController* controller = BuildController({{"Home", DinoGameStates::Homescreen}});
    StepFrames(1);
    const auto& markers = DinoMarkerHandler::DictKeyToMarkerDataMap();
    EXPECT_EQ(markers.size(), 18u);
    ASSERT_EQ(markers.count("dinowater_2"), 1u);
    EXPECT_NE(markers.at("dinowater_2").UniqueID, 0);
    EXPECT_TRUE(HasLog(LogLevel::Info, "IsSupportedArKitOrArCore = True"));
    EXPECT_TRUE(controller->SessionInfoAnalytics()->IsARKitSupported);
    // No globe stored and no globe-check state in the list.
    EXPECT_EQ(Warnings(), std::vector<std::string>{NoStateWarning("GlobeCheck")});
    // A start-up request that finds no state changes nothing, so the controller remains in None.
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::None);
}

TEST_F(DinoGameControllerTest, ARequestForTheCurrentStateWarnsAndReentersIt) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller =
        StartController({{"Home", DinoGameStates::Homescreen}, {"Explore", DinoGameStates::Explore}});
    // The request is not ignored: after the warning the full cycle runs, with exit, unload, enter
    // and notification. The release count rises from 1 to 2 as in a real change, and the previous
    // mode becomes the same as the current one.
    controller->RequestChangeState(DinoGameStates::Homescreen);
    EXPECT_EQ(Warnings(), std::vector<std::string>{SAME_STATE_WARNING});
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Home releases=1",
                                               "enter Home current=Homescreen previous=Homescreen releases=2",
                                               "changed Home Homescreen->Homescreen",
                                               "changed Explore Homescreen->Homescreen"}));
}

TEST_F(DinoGameControllerTest, AValueWithoutAStateWarnsAndLeavesTheCurrentModeRunning) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller =
        StartController({{"Home", DinoGameStates::Homescreen}, {"Explore", DinoGameStates::Explore}});
    controller->RequestChangeState(DinoGameStates::Explore);
    calls.clear();
    // Taken once Explore is running. If the count is unchanged after a failed request, the missing
    // state was noticed before anything was exited or unloaded.
    const int releases = Resources::UnloadUnusedAssetsCount();

    // Comparison is a mode with no state in this list. None is refused in the same way, so it
    // cannot be used to switch the current mode off.
    for (DinoGameStates value : {DinoGameStates::Comparison, DinoGameStates::None}) {
        ClearCaptured();
        controller->RequestChangeState(value);
        EXPECT_EQ(Warnings(), std::vector<std::string>{NoStateWarning(ToString(value))});
        EXPECT_TRUE(calls.empty()) << calls.front();
        EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Explore);
        EXPECT_EQ(controller->PreviousGameState(), DinoGameStates::Homescreen);
        EXPECT_EQ(Resources::UnloadUnusedAssetsCount(), releases);
    }
    // The mode left running is exited once, normally, by the next change.
    controller->RequestChangeState(DinoGameStates::Homescreen);
    // The exit line carries the count at that moment. The old number in it shows that neither
    // failed request unloaded anything, and finding one such line shows that Explore was exited
    // once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit Explore releases=" + std::to_string(releases)), 1);
}

TEST_F(DinoGameControllerTest, OfTwoStatesWithOneValueOnlyTheFirstIsEnteredButBothAreNotified) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen},
                                                      {"ExploreA", DinoGameStates::Explore},
                                                      {"ExploreB", DinoGameStates::Explore}});
    controller->RequestChangeState(DinoGameStates::Explore);
    // The second request is for the mode already running, so ExploreA is entered a second time.
    // The lookup stops at the first match, so ExploreB is not entered by either request.
    controller->RequestChangeState(DinoGameStates::Explore);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("enter ExploreB", 0) == 0; }), 0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("enter ExploreA", 0) == 0; }), 2);
    // ExploreB is told of both changes. The first reads Homescreen->Explore, so just one line has
    // Explore on both sides.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "changed ExploreB Explore->Explore"), 1);
}

TEST_F(DinoGameControllerTest, TheCloseUpKeepsItsReturnStateForOneHomeClick) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen},
                                                      {"Explore", DinoGameStates::Explore},
                                                      {"Catalogue", DinoGameStates::Catalogue},
                                                      {"LockMode", DinoGameStates::LockMode}});
    // Before any close-up the return state is Explore.
    controller->OnHomeClickedInLockMode();
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Explore);
    // The click uses up the return state, which is why a further click without a new close-up has
    // nowhere to go.
    EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::None);

    // The last argument is the mode that the next home click leads back to. The marker and the
    // model are kept on the controller, where the checks below read them.
    controller->LoadLockModeForDinoModel("dinonorth_3", "Stegosaurus", DinoGameStates::Catalogue);
    EXPECT_EQ(controller->DinoModelSelected, "Stegosaurus");
    EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_3");
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::LockMode);
    EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::Catalogue);

    controller->OnHomeClickedInLockMode();
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Catalogue);
    ClearCaptured();
    // A second click has no return state left.
    controller->OnHomeClickedInLockMode();
    // The used-up return state is requested like any other value, so it fails with the usual
    // warning and the catalogue keeps running.
    EXPECT_EQ(Warnings(), std::vector<std::string>{NoStateWarning("None")});
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Catalogue);
}

TEST_F(DinoGameControllerTest, OpeningTheCloseUpPlaysTheDetailClickAsVoiceOver) {
    // The sound service of the splash scene, kept across loads.
    LoadSceneNow("DinoSplashscreen");
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"LockMode", DinoGameStates::LockMode}});
    controller->LoadLockModeForDinoModel("dinonorth_3", "Stegosaurus", DinoGameStates::Explore);
    EXPECT_TRUE(HasTranscript("audio play \"Dino Detail Click\" volume 1 loop 0"));
}

TEST_F(DinoGameControllerTest, TheSessionEventCountsOnlyTheMinutesSinceTheLastReturn) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    StartController({{"Home", DinoGameStates::Homescreen}});
    StepSeconds(120);

    // Goes through the tracked events from the newest back and returns the length in the latest
    // SessionInfo. The -1 cannot be taken for a length, so a missing event makes the check fail.
    auto sessionLength = []() -> float {
        const auto& tracked = AnalyticsClient::Tracked();
        for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
            if (it->name != "SessionInfo") continue;
            for (const auto& [key, value] : it->properties) {
                if (key == "session_length") return AnalyticsClient::ToJson(value).get<float>();
            }
        }
        return -1;
    };

    Application::Pause();
    // The length is in minutes: 120 seconds give 2.0. The tolerance leaves room for the start-up
    // frame.
    EXPECT_NEAR(sessionLength(), 2.0f, 0.01f);
    // Sent without a forced flush, then flushed on its own.
    EXPECT_EQ(AnalyticsClient::QueuedCount(), 0u);
    // Neither the 600 seconds in the background nor the two minutes already reported may count
    // again. The 30 seconds after the return give 0.5; counting everything would give 750 / 60 =
    // 12.5.
    Application::AdvanceBackgroundTime(600);
    Application::Resume();
    StepSeconds(30);
    Application::Pause();
    EXPECT_NEAR(sessionLength(), 0.5f, 0.01f);
    Application::Resume();
}

TEST_F(DinoGameControllerTest, OnlyTheCurrentModeReportsGoingToTheBackground) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    StartController({{"Home", DinoGameStates::Homescreen}, {"Explore", DinoGameStates::Explore}});
    StepSeconds(60);
    Application::Pause();
    std::vector<std::string> info;
    // Takes the captured lines of every level, so the exact comparison also shows that Explore,
    // which is not the current mode, wrote nothing.
    for (const auto& line : logLines) info.push_back(line.text);
    EXPECT_EQ(info, (std::vector<std::string>{
                        "DinoGameController.Instance.CurrentGameState : Homescreen :: GameState : Homescreen :: pause : True",
                        "GameState :: Homescreen :: Sending analytics"}));
    // Home was the current mode for 60 seconds, which is one minute in this mode's own count.
    EXPECT_NEAR(states[0]->TimeSpentInThisMode, 1.0f, 0.01f);
    ClearCaptured();
    Application::Resume();
    EXPECT_TRUE(HasLog(LogLevel::Info,
                       "DinoGameController.Instance.CurrentGameState : Homescreen :: GameState : Homescreen :: pause : False"));
    // The watch has to run again after the return, or the time spent in the mode from here on
    // would be lost.
    EXPECT_TRUE(states[0]->StateStopWatch.IsRunning());
}

TEST_F(DinoGameControllerTest, RegisteringAGlobeUserSetsTheSuperProperty) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen}});
    controller->RegisterAsGlobeUser();
    EXPECT_TRUE(HasTranscript("analytics register HasGlobe true"));
    controller->RateUsComplete("5 stars");
    EXPECT_TRUE(HasLog(LogLevel::Info, "Rate us complete : 5 stars"));
}

// --- AR warning ---------------------------------------------------------------------------

struct CutOffCase {
    DateTime now;
    bool showAlways;
    bool expected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the controller fixture.
class ARWarningCutOffTest : public DinoGameControllerTest, public ::testing::WithParamInterface<CutOffCase> {};

TEST_P(ARWarningCutOffTest, TheWarningIsDueBeforeTheCutOffOrWhileAlwaysShown) {
    const CutOffCase& c = GetParam();
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen}});
    // The clock is moved after the controller has started, so the check has to read the time when
    // it is called and cannot rely on an answer from the start-up.
    Time::SetStartTime(c.now);
    controller->showARWarningAlways = c.showAlways;
    EXPECT_EQ(controller->CheckAndShowARWarning(), c.expected);
    EXPECT_EQ(HasTranscript("template ar-warning-popup"), c.expected);
    EXPECT_EQ(HasLog(LogLevel::Info, c.expected ? "Showing AR warning" : "Done with AR Warning"), true);
}

// The first two cases are one second apart: at second 58 the warning is still due, at second 59 it
// is not, so the cut-off moment itself is excluded. The last two share one later time and differ
// just in the flag, which overrules the clock.
INSTANTIATE_TEST_SUITE_P(CutOff, ARWarningCutOffTest,
                         ::testing::Values(CutOffCase{{2021, 2, 10, 23, 59, 58}, false, true},
                                           CutOffCase{{2021, 2, 10, 23, 59, 59}, false, false},
                                           CutOffCase{{2026, 3, 14, 10, 0, 0}, false, false},
                                           CutOffCase{{2026, 3, 14, 10, 0, 0}, true, true}));

class ARWarningPopupTest : public DinoGameControllerTest {
protected:
    void SetUp() override {
        DinoGameControllerTest::SetUp();
        Prefs::SetInt("DinoOldOrNewGlobe", 1);
        controller = StartController({{"Home", DinoGameStates::Homescreen}});
        // Counts the closings, whichever way the popup ends. The tests expect exactly one for each
        // popup.
        controller->ARWarningFinished.Subscribe(testing_support::NewListenerOwner(), [this] { ++finished; });
    }

    // Gives null when no popup is visible, so the tests can use it to check for closing as well as
    // to reach the component.
    static Mintaloom::ARWarningHandler* OpenPopup() {
        auto found = UiQuery::FindVisible("ar-warning-popup");
        return found.empty() ? nullptr : found[0]->GetComponent<Mintaloom::ARWarningHandler>();
    }

    DinoGameController* controller = nullptr;
    int finished = 0;
};

TEST_F(ARWarningPopupTest, ItClosesOnItsOwnAfterFourSecondsWithTheTimerRunningDown) {
    ASSERT_TRUE(controller->CheckAndShowARWarning());
    // Held through a Ref because the popup goes away during the test, and IsAlive must still be
    // answerable afterwards.
    Ref<Mintaloom::ARWarningHandler> popup(OpenPopup());
    ASSERT_TRUE(popup.IsAlive());
    Image* timer = popup.Get()->m_refTimerImage.Get();
    ASSERT_NE(timer, nullptr);
    StepSeconds(2);
    // The fill runs from 1 down to 0 over four seconds, so half of it is left after two.
    EXPECT_NEAR(timer->FillAmount(), 0.5f, 0.02f);
    // This makes 3.9 seconds, just short of the limit. The 0.2 that follow bring it to 4.1, and
    // the popup has closed.
    StepSeconds(1.9);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(popup.IsAlive());
    StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(popup.IsAlive());
    StepSeconds(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(ARWarningPopupTest, ItsButtonClosesItAtOnceAndTheCountdownStops) {
    ASSERT_TRUE(controller->CheckAndShowARWarning()) << ::testing::PrintToString(Warnings());
    StepSeconds(1);
    ASSERT_TRUE(Press("ar-warning-popup/Panel/OkayButton"));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(OpenPopup(), nullptr);
    // The countdown had three seconds left when the button was pressed. If it still ran, these
    // five seconds would raise a second closing.
    StepSeconds(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(ARWarningPopupTest, ASecondRequestWhileOpenKeepsTheOnePopupAndOneClosing) {
    ASSERT_TRUE(controller->CheckAndShowARWarning());
    // The second call still answers true, because the warning is due, but it adds neither another
    // popup nor another closing.
    ASSERT_TRUE(controller->CheckAndShowARWarning());
    EXPECT_EQ(CountTranscript("template ar-warning-popup"), 1u);
    StepSeconds(4.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(OpenPopup(), nullptr);
    // Once closed, the next scan scene gets a popup of its own.
    EXPECT_TRUE(controller->CheckAndShowARWarning());
    EXPECT_EQ(CountTranscript("template ar-warning-popup"), 2u);
}

// --- camera permission and login required -----------------------------------------------

TEST_F(DinoGameControllerTest, BothCameraPermissionButtonsLeadToTheGlobeCheckAndAllowAsksAfterwards) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller =
        StartController({{"Home", DinoGameStates::Homescreen}, {"Globe", DinoGameStates::GlobeCheck}});
    // In this mode the camera permission starts out as not given, so the requests made by the
    // buttons can be counted.
    HeadlessPermissions::Device().SetMode(PermissionMode::Ask);
    EXPECT_FALSE(DinoGameController::IsCameraPermissionGiven());

    // The order matters: the AllowButton round ends with the permission granted, and the two
    // checks after the loop look at the state it leaves.
    for (const char* buttonName : {"NotNowButton", "AllowButton"}) {
        SCOPED_TRACE(buttonName);
        // The previous round ended in the globe check, so without going back home the state check
        // below would prove nothing. In the first round this is a request for the current mode,
        // and ClearCaptured drops its warning.
        controller->RequestChangeState(DinoGameStates::Homescreen);
        calls.clear();
        ClearCaptured();
        controller->OnCameraPermissionDenied();
        // A second denial while the popup is open must not open another, as the count of 1
        // confirms.
        controller->OnCameraPermissionDenied();
        EXPECT_EQ(CountTranscript("template dino-camera-permission-denied-ui"), 1u);
        // The list of requests grows over the rounds, so just the difference tells what one button
        // did: 0 for NotNowButton and 1 for AllowButton.
        const size_t requestsBefore = HeadlessPermissions::Device().Requests().size();
        ASSERT_TRUE(Press(std::string("dino-camera-permission-denied-ui/Panel/") + buttonName));
        EXPECT_TRUE(UiQuery::FindVisible("dino-camera-permission-denied-ui").empty());
        EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::GlobeCheck);
        EXPECT_EQ(HeadlessPermissions::Device().Requests().size() - requestsBefore, std::string(buttonName) == "AllowButton" ? 1u : 0u);
    }
    EXPECT_EQ(HeadlessPermissions::Device().Requests().back(), "android.permission.CAMERA");
    EXPECT_TRUE(DinoGameController::IsCameraPermissionGiven());
}

struct LoginPictureCase {
    LoginRequiredReason reason;
    std::string sprite;
};

class LoginRequiredPopupTest : public DinoGameControllerTest, public ::testing::WithParamInterface<LoginPictureCase> {};

TEST_P(LoginRequiredPopupTest, ThePopupShowsTheFeaturesPictureOnceAndCloses) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen}});
    controller->ShowLoginRequiredToPlayPopup(GetParam().reason);
    // Asking again while the popup is open must not put a second one on top of it.
    controller->ShowLoginRequiredToPlayPopup(GetParam().reason);
    // 2400 x 1080 is a phone.
    EXPECT_EQ(CountTranscript("template login-required-popup-phone"), 1u);
    auto picture = UiQuery::FindVisible("login-required-popup-phone/Panel/TopImage");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0]->GetComponent<Image>()->GetSprite()->Name(), GetParam().sprite);
    ASSERT_TRUE(Press("login-required-popup-phone/Panel/CloseButton"));
    EXPECT_TRUE(UiQuery::FindVisible("login-required-popup-phone").empty());
    controller->ShowLoginRequiredToPlayPopup(GetParam().reason);
    // Three requests have been made but two popups opened: the second request met an open popup,
    // the third a closed one.
    EXPECT_EQ(CountTranscript("template login-required-popup-phone"), 2u);
}

// The three features have a picture each. None, which names no feature, gets the general picture.
INSTANTIATE_TEST_SUITE_P(Reasons, LoginRequiredPopupTest,
                         ::testing::Values(LoginPictureCase{LoginRequiredReason::DinoCatalogue, "login-required-catalogue-img"},
                                           LoginPictureCase{LoginRequiredReason::DinoStories, "login-required-stories-img"},
                                           LoginPictureCase{LoginRequiredReason::ARKitMode, "login-required-arkit-img"},
                                           LoginPictureCase{LoginRequiredReason::None, "login-required-img"}));

TEST_F(DinoGameControllerTest, LoginNowRemovesThePopupAndRunsTheLoginFlowOnce) {
    Prefs::SetInt("DinoOldOrNewGlobe", 1);
    DinoGameController* controller = StartController({{"Home", DinoGameStates::Homescreen}});
    std::vector<bool> finishedWith;
    // Collects the result each time the flow ends, so a list with a single false means that it
    // ended once and without a login.
    DinoLoginHandler::OnLoginFinished.Subscribe(testing_support::NewListenerOwner(),
                                                [&](bool a_bDidLogin) { finishedWith.push_back(a_bDidLogin); });
    controller->ShowLoginRequiredToPlayPopup(LoginRequiredReason::ARKitMode);
    ASSERT_TRUE(Press("login-required-popup-phone/Panel/LoginNowButton"));
    EXPECT_TRUE(UiQuery::FindVisible("login-required-popup-phone").empty());
    // The login flow starts behind the parental gate; the grown-up closes it.
    ASSERT_TRUE(Press("dino-parental-phone/Panel/CloseButton"));
    EXPECT_EQ(finishedWith, std::vector<bool>{false});
    // Only the test's own listener is left: the controller let go when the flow ended.
    EXPECT_EQ(DinoLoginHandler::OnLoginFinished.Count(), 1u);
    // Giving up the login does not move the controller to another mode.
    EXPECT_EQ(controller->CurrentGameState(), DinoGameStates::Homescreen);
}

}  // namespace
