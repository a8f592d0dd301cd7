/*
 * Runs the login flow end to end through its screens: a test asks for a login from some source,
 * passes the gate, works the controls by name and then looks at what came out. Four results are
 * compared: the answers collected from OnLoginFinished, the user record on disk, the tracked
 * events and the registration requests sent to the scripted web. Flow state is static, so the
 * fixture's subscription does not outlive a simulated new run, while the record on disk does.
 * Screens and web answers move on with stepped frames, so the number of frames between an action
 * and its check matters.
 */
#include "tests/services/AccountFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/StaticResets.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/Reachability.h"
#include "services/DinoLoginUIHandler.h"
#include "services/InternetNeededPopupUI.h"
#include "services/MintaloomUserRecordFile.h"
#include "tests/support/CanRaise.h"
#include "tests/support/ListenerOwner.h"

using namespace Zentor::Dino;
using Mintaloom::MintaloomLoginSource;
using Mintaloom::MintaloomLoginType;
using Mintaloom::MintaloomUser;
using Mintaloom::MintaloomUserRecordFile;
using engine::LogLevel;
using testing_support::CanRaise;

namespace {

// The flow's events are raised by their owners only: the handler, the login service, the gate,
// and the internet popup for the events its handler declares.
static_assert(!CanRaise<decltype(DinoLoginHandler::OnLoginFinished), bool>);
static_assert(!CanRaise<decltype(Mintaloom::MintaloomLoginManager::LoginProceeded), const MintaloomUser&>);
static_assert(!CanRaise<decltype(Mintaloom::MintaloomLoginManager::SkipClicked)>);
static_assert(!CanRaise<decltype(Mintaloom::MintaloomParentalManager::ParentalSolved)>);
static_assert(!CanRaise<decltype(InternetNeededPopupHandler::CloseClicked)>);
static_assert(!CanRaise<decltype(InternetNeededPopupHandler::ConnectedToInternet)>);

class LoginFlowTest : public AccountFixture {
protected:
    // The base set-up comes first, so the subscription is made on the state it leaves behind.
    // Answers are appended in order rather than kept as a last value, which lets the tests notice
    // a flow that answers twice or not at all.
    void SetUp() override {
        AccountFixture::SetUp();
        DinoLoginHandler::OnLoginFinished.Subscribe(testing_support::NewListenerOwner(),
                                                    [this](bool a_bDidLogin) { finished.push_back(a_bDidLogin); });
    }

    // One frame follows the request so that a screen it opened has started before the test looks
    // for its controls.
    void ShowLogin(MintaloomLoginSource a_eSource, bool a_bBack, bool a_bSkippable) {
        DinoLoginHandler::ShowLogin(a_eSource, a_bBack, a_bSkippable);
        StepFrames(1);
    }

    // A login from settings, through its gate.
    void OpenLoginScreen() {
        // Asking from Settings with skipping off brings up the gate even for a user who skipped
        // earlier. Nobody may be logged in at this point: a logged-in user is answered at once and
        // SolveGate would find no gate.
        ShowLogin(MintaloomLoginSource::Settings, true, false);
        SolveGate();
        // A failing ASSERT leaves just this helper, not the test that called it, so the caller
        // goes on to its next line.
        ASSERT_TRUE(IsShown("EmailField"));
    }

    // Reads the file instead of asking the handler, so it shows what a later run would load. An
    // unreadable file and undecodable bytes both give a default user; a cleared flag alone
    // therefore does not prove that a record exists, and comparing Email as well does.
    static MintaloomUser StoredUser() {
        auto bytes = engine::AtomicFile::Read(UserFile());
        auto record = bytes.has_value() ? MintaloomUserRecordFile::Decode(*bytes) : std::nullopt;
        return record.has_value() ? std::get<MintaloomUser>(*record) : MintaloomUser();
    }

    // Keeps its entries across NextRun, so expectations after a new run include the answers of the
    // earlier one.
    std::vector<bool> finished;
};

TEST_F(LoginFlowTest, AtSetUpTheGateHasNoCloseAndAConfirmedEmailIsStoredAndRegistered) {
    // The second argument is false, which takes away the ways out: neither the gate's close button
    // nor the login screen's back button is shown.
    ShowLogin(MintaloomLoginSource::AppSetup, false, true);
    EXPECT_TRUE(HasTranscript("template dino-parental-phone"));
    EXPECT_FALSE(IsShown("CloseButton"));
    SolveGate();
    EXPECT_TRUE(HasTranscript("template dino-login-ui-phone"));
    EXPECT_FALSE(IsShown("LoginBackButton"));

    LogInOnScreen("grown-up@example.com");
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(IsShown("EmailField"));
    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    EXPECT_EQ(DinoLoginHandler::UserEmail(), "grown-up@example.com");
    EXPECT_EQ(Tracked("SignUp"), std::vector<std::string>{
                                     "{\"login_source\":\"AppSetup\",\"did_login\":true,\"email\":\"grown-up@example.com\","
                                     "\"user_type\":\"Parent\"}"});
    const auto& super = engine::AnalyticsClient::SuperProperties();
    auto value = [&](const std::string& a_strKey) {
        for (const auto& [key, v] : super) {
            if (key == a_strKey) return engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(v));
        }
        return std::string("<none>");
    };
    EXPECT_EQ(value("Email"), "\"grown-up@example.com\"");
    EXPECT_EQ(value("UserType"), "\"Parent\"");
    EXPECT_EQ(value("DebugTester"), "false");
    // Marked pending until the registration answers.
    EXPECT_TRUE(StoredUser().IsPendingAPICall);
    // The login has already been answered while its registration is still open. These frames let
    // the scripted web reply and the handler write the record again.
    StepFrames(3);
    // Has to be an ASSERT, because back() on an empty request list is undefined.
    ASSERT_EQ(Registrations(), 1u);
    const auto& request = web->Requests().back();
    // Compares the whole body, so key order counts too. The installation id and device fields are
    // taken from the running program since they are not fixed values.
    EXPECT_EQ(request.body, "{\"installationId\":\"" + Mintaloom::MintaloomAnalyticsManager::GetUUID() +
                                "\",\"email\":\"grown-up@example.com\",\"deviceName\":\"" +
                                engine::DeviceInfo::DeviceName() + "\",\"deviceModel\":\"" +
                                engine::DeviceInfo::DeviceModel() + "\",\"loginType\":\"Parent\"}");
    EXPECT_FALSE(StoredUser().IsPendingAPICall);
    // Clearing the mark rewrites the record; the address must survive that, and the reply must not
    // raise a second OnLoginFinished.
    EXPECT_EQ(StoredUser().Email, "grown-up@example.com");
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(LoginFlowTest, ASkippedUserPassesTheSetUpAtOnceButMeetsTheGateFromSettings) {
    OpenLoginScreen();
    // Back on the first panel counts as a skip.
    ASSERT_TRUE(Press("LoginBackButton"));
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_TRUE(StoredUser().DidSkipLogin);
    EXPECT_EQ(Tracked("SignUp"), std::vector<std::string>{"{\"login_source\":\"Settings\",\"did_login\":false,"
                                                          "\"email\":\"\",\"user_type\":\"None\"}"});

    // The new run drops the subscription made in SetUp, hence the second Subscribe below. The skip
    // itself is remembered through the stored record.
    NextRun();
    DinoLoginHandler::OnLoginFinished.Subscribe(testing_support::NewListenerOwner(),
                                                [this](bool a_bDidLogin) { finished.push_back(a_bDidLogin); });
    // Without this the gate from the first run would still be in the transcript and the check for
    // its absence would fail.
    ClearCaptured();
    ShowLogin(MintaloomLoginSource::AppSetup, false, true);
    // Set-up was asked for with skipping on, so the remembered skip answers false straight away
    // without opening a screen.
    EXPECT_EQ(finished, (std::vector<bool>{false, false}));
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));
    // The same user asking with skipping off gets the gate, and closing that gate is one more
    // false answer.
    ShowLogin(MintaloomLoginSource::Settings, true, false);
    EXPECT_TRUE(HasTranscript("template dino-parental-phone"));
    EXPECT_TRUE(IsShown("CloseButton"));
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(finished, (std::vector<bool>{false, false, false}));
    // The count starts afresh with NextRun, so this covers the second run: neither the remembered
    // skip nor the closed gate registers anybody.
    EXPECT_EQ(Registrations(), 0u);
}

TEST_F(LoginFlowTest, TheGuestPathAsksOnceMoreAndALoggedInUserFinishesAtOnceEverywhere) {
    OpenLoginScreen();
    ASSERT_TRUE(Press("GuestButton"));
    EXPECT_FALSE(IsShown("EmailField"));
    // Going back returns to the panel with the guest button and gives no answer. The flow ends at
    // SkipLoginButton, so the two guest presses together produce a single false.
    ASSERT_TRUE(Press("SkipGoBackButton"));
    ASSERT_TRUE(Press("GuestButton"));
    ASSERT_TRUE(Press("SkipLoginButton"));
    EXPECT_EQ(finished, std::vector<bool>{false});

    DinoLoginHandler::SetUserForTests("grown-up@example.com", false);
    ClearCaptured();
    // With a user present the source makes no difference: three requests add three true answers,
    // and the cleared transcript shows that no gate was opened for them.
    for (MintaloomLoginSource source :
         {MintaloomLoginSource::AppSetup, MintaloomLoginSource::Settings, MintaloomLoginSource::ToPlayGame}) {
        ShowLogin(source, true, false);
    }
    EXPECT_EQ(finished, (std::vector<bool>{false, true, true, true}));
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));
}

TEST_F(LoginFlowTest, SubmittingShowsEachMistakeAndConfirmingWithoutAKindStoresNone) {
    OpenLoginScreen();
    auto* screen = FindOne("dino-login-ui-phone")->GetComponent<DinoLoginUIHandler>();
    // An address without a dot after the @ counts as malformed. The terms are left unticked too,
    // so one press has two mistakes to report.
    ASSERT_TRUE(Type("EmailField", "grown-up@example"));
    ClearCaptured();
    ASSERT_TRUE(Press("LoginDoneButton"));
    StepFrames(1);
    EXPECT_EQ(screen->m_refEmailAnimator.Get()->LastTrigger(), "email-error");
    EXPECT_EQ(screen->m_refTermsAndConditionsAnimator.Get()->LastTrigger(), "tnc-error");
    // One sound for the address and one for the terms, both from the same press.
    EXPECT_EQ(CountTranscript("audio play parental-dino-error volume 1 loop 0"), 2u);
    // The button is only dimmed while the form is incomplete; it still takes the press, which is
    // how the mistakes get shown. Comparing floats exactly works because 0.5 and 1.0 have exact
    // binary forms.
    EXPECT_EQ(screen->m_refDoneBtnBG.Get()->GetColor().a, 0.5f);
    EXPECT_TRUE(IsShown("EmailField"));

    ASSERT_TRUE(Type("EmailField", "grown-up@example.com"));
    ASSERT_TRUE(Toggle("TermsToggle"));
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio play toggle-sound volume 1 loop 0"));
    EXPECT_TRUE(IsShown("TermsToggle/Checkmark"));
    EXPECT_EQ(screen->m_refDoneBtnBG.Get()->GetColor().a, 1.0f);
    EXPECT_EQ(screen->m_refDoneBtnText.Get()->GetColor().a, 1.0f);
    ASSERT_TRUE(Press("LoginDoneButton"));
    EXPECT_EQ(TextOf("ConfirmationPanel/EmailText"), "grown-up@example.com");
    // Cancel goes back to the e-mail; confirming with no kind chosen stores None.
    ASSERT_TRUE(Press("ChangeEmailButton"));
    ASSERT_TRUE(Press("LoginDoneButton"));
    ASSERT_TRUE(Press("ConfirmEmailButton"));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(StoredUser().eLoginType, MintaloomLoginType::None);
    EXPECT_EQ(Tracked("SignUp").back(), "{\"login_source\":\"Settings\",\"did_login\":true,"
                                        "\"email\":\"grown-up@example.com\",\"user_type\":\"None\"}");
}

TEST_F(LoginFlowTest, AFailedRegistrationIsSentAgainAtTheNextRunsFirstUse) {
    // The answers scripted by the fixture have to go first, or the registration could be served by
    // one of them instead of the 503.
    web->ClearScript();
    web->Respond(engine::WebMethod::Post, DinoAPIManager::LOGIN_API_PATH, 503, "busy");
    OpenLoginScreen();
    LogInOnScreen("grown-up@example.com");
    // One scripted 503 serves all three attempts, and each attempt tracks its own APIFailed. The
    // frames after it would reveal a fourth attempt, which the count of 3 rules out.
    ASSERT_TRUE(StepUntil([&] { return Tracked("APIFailed").size() == 3u; }, 100));
    StepFrames(2);
    EXPECT_EQ(Registrations(), 3u);
    // Giving up leaves the mark in the file, and that mark is what makes the next run send again.
    // The login stays finished with true whatever happens to the registration.
    EXPECT_TRUE(StoredUser().IsPendingAPICall);
    EXPECT_EQ(finished, std::vector<bool>{true});

    NextRun();
    // The first use of the flow in the new run sends it again, with the stored e-mail and kind.
    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    StepFrames(3);
    ASSERT_EQ(Registrations(), 1u);
    EXPECT_NE(web->Requests()[0].body.find("\"email\":\"grown-up@example.com\""), std::string::npos);
    EXPECT_NE(web->Requests()[0].body.find("\"loginType\":\"Parent\""), std::string::npos);
    EXPECT_FALSE(StoredUser().IsPendingAPICall);

    // The resend cleared the mark, so a third run has nothing left to send.
    NextRun();
    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    StepFrames(3);
    EXPECT_EQ(Registrations(), 0u);
}

TEST_F(LoginFlowTest, OnlyTheLatestRegistrationDecidesWhetherOneIsPending) {
    // A pending registration from an earlier run whose resend fails slowly, while the new
    // login's registration succeeds first.
    Mintaloom::MintaloomUser pending("id", "earlier@example.com", MintaloomLoginType::Teacher);
    pending.IsPendingAPICall = true;
    // The record has to be on disk before the first use of the flow, because that use loads it and
    // starts the resend. Mode 0600 lets only the file's owner read and write it.
    ASSERT_TRUE(engine::AtomicFile::Write(UserFile(), *MintaloomUserRecordFile::Encode(pending), 0600));
    web->ClearScript();
    // Answers are handed out in order and the last one repeats. The resend takes the slow 503, the
    // new login takes the 200, and the resend's two further attempts both get the final 503, which
    // makes three failures in all.
    web->Respond(engine::WebMethod::Post, DinoAPIManager::LOGIN_API_PATH, 503, "busy", 200);
    web->Respond(engine::WebMethod::Post, DinoAPIManager::LOGIN_API_PATH, 200, "{}");
    web->Respond(engine::WebMethod::Post, DinoAPIManager::LOGIN_API_PATH, 503, "busy");

    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    StepFrames(1);
    ASSERT_EQ(Registrations(), 1u);
    // The user loaded from the file would count as logged in and finish ShowLogin at once, leaving
    // no gate for OpenLoginScreen to solve.
    DinoLoginHandler::SetUserForTests("", false);
    OpenLoginScreen();
    LogInOnScreen("grown-up@example.com");
    StepFrames(3);
    ASSERT_EQ(Registrations(), 2u);
    EXPECT_FALSE(StoredUser().IsPendingAPICall);
    // The earlier call gives up later; its answer no longer counts.
    ASSERT_TRUE(StepUntil([&] { return Tracked("APIFailed").size() == 3u; }, 200));
    StepFrames(2);
    // Had the late failure been applied to the current user, the record would be marked pending
    // again, and the next run would register an address that is already registered.
    EXPECT_FALSE(StoredUser().IsPendingAPICall);
    EXPECT_EQ(StoredUser().Email, "grown-up@example.com");
}

TEST_F(LoginFlowTest, OfflineTheInternetPopupComesFirstAndItsCloseEndsTheFlow) {
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    ShowLogin(MintaloomLoginSource::ToPlayGame, true, false);
    SolveGate();
    EXPECT_TRUE(HasTranscript("template internet-needed-popup"));
    EXPECT_FALSE(IsShown("EmailField"));
    // While the popup is up the handler holds exactly one subscription to its close event; a
    // second one would answer the flow twice.
    ASSERT_EQ(InternetNeededPopupHandler::CloseClicked.Count(), 1u);
    ASSERT_NE(InternetNeededPopupHandler::internetNeededPopupUI(), nullptr);
    InternetNeededPopupHandler::internetNeededPopupUI()->OnCloseClicked();
    EXPECT_EQ(InternetNeededPopupHandler::internetNeededPopupUI(), nullptr);
    EXPECT_EQ(finished, std::vector<bool>{false});

    // Back online while the popup is up: the login screen follows.
    ShowLogin(MintaloomLoginSource::ToPlayGame, true, false);
    SolveGate();
    // Connectivity returns after the gate is solved, so the popup is already up. Retry is what
    // checks again and moves on to the login screen.
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_NE(InternetNeededPopupHandler::internetNeededPopupUI(), nullptr);
    InternetNeededPopupHandler::internetNeededPopupUI()->OnRetryClicked();
    StepFrames(1);
    EXPECT_TRUE(IsShown("EmailField"));
    // Leaving the popup also drops the handler's subscription, so a later popup's close cannot end
    // this flow.
    EXPECT_EQ(InternetNeededPopupHandler::CloseClicked.Count(), 0u);
}

// One typed address under one configured suffix: what must be stored for it, and whether the user
// becomes a tester.
struct SuffixCase {
    std::string suffix;
    std::string entered;
    std::string stored;
    bool debugUser;
};

class DebugTesterSuffixTest : public LoginFlowTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(DebugTesterSuffixTest, OnlyAConfiguredSuffixMarksATesterAndIsRemovedOnce) {
    // Set before the address is submitted, because the suffix is compared with what was entered at
    // login.
    Mintaloom::MintaloomLoginManager::SetDebugTesterSuffix(GetParam().suffix);
    OpenLoginScreen();
    LogInOnScreen(GetParam().entered);
    EXPECT_EQ(DinoLoginHandler::UserEmail(), GetParam().stored);
    EXPECT_EQ(DinoLoginHandler::IsUserADebugUser(), GetParam().debugUser);
    // Being a tester reaches beyond the login: the game configuration then reports a debug build,
    // and a preference key exists that ordinary users do not get.
    EXPECT_EQ(GameConfig::IsDebugBuild(), GetParam().debugUser);
    EXPECT_EQ(engine::Prefs::HasKey("IsDebugIDLogin"), GetParam().debugUser);
    EXPECT_EQ(StoredUser().Email, GetParam().stored);
    const std::string signUp = Tracked("SignUp").back();
    // The closing quote is part of the search text, so an address still carrying its suffix would
    // not match.
    EXPECT_NE(signUp.find("\"email\":\"" + GetParam().stored + "\""), std::string::npos);
    // The suffix is never written to the log.
    if (!GetParam().suffix.empty()) {
        // An unset suffix is left out because find with an empty string returns 0, never npos, and
        // this check would fail on any line.
        for (const auto& line : logLines) EXPECT_EQ(line.text.find(GetParam().suffix), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Suffixes, DebugTesterSuffixTest,
    ::testing::Values(SuffixCase{".qa-zt", "tester@example.com.qa-zt", "tester@example.com", true},
                      // Removed once, from the end only.
                      SuffixCase{".qa-zt", "a.qa-zt@example.com.qa-zt.qa-zt", "a.qa-zt@example.com.qa-zt", true},
                      SuffixCase{".qa-zt", "grown-up@example.com", "grown-up@example.com", false},
                      // Unset: nobody is a tester.
                      SuffixCase{"", "grown-up@example.com", "grown-up@example.com", false}));

TEST(DebugTesterSuffixRuleTest, NeedsASuffixAndSomethingBeforeIt) {
    EXPECT_FALSE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix(""));
    EXPECT_FALSE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix("a@b.c"));
    Mintaloom::MintaloomLoginManager::SetDebugTesterSuffix("@b.c");
    EXPECT_FALSE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix(""));
    EXPECT_FALSE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix("@b.c"));
    EXPECT_FALSE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix("a@B.C"));
    EXPECT_TRUE(Mintaloom::MintaloomLoginManager::HasDebugTesterSuffix("a@b.c"));
    // The suffix is static and would otherwise stay set for whichever test runs next in this
    // process.
    engine::StaticResets::ResetAll();
}

}  // namespace
