/*
 * Drives the settings panel, its language change and the help popup by pressing buttons, and
 * checks the result in shown texts, tracked events, opened links and the transcript of loaded
 * templates. SettingsTest adds a settings manager to the account fixture, and the form and
 * language tests build on it; the help tests open their popup straight from its handler. A press
 * that brings up a gate needs a stepped frame before the gate can be solved. Transcript counts run
 * from the last ClearCaptured, so where a test clears decides what its counts mean.
 */
#include "tests/services/AccountFixture.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/device/HeadlessLinks.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "services/DinoFeedbackManager.h"
#include "services/DinoHelpUI.h"
#include "services/DinoSettingsManager.h"
#include "services/DinoSettingsPanelUI.h"
#include "services/LanguageSelectionItemUI.h"
#include "services/LanguageSelectionUI.h"
#include "tests/support/ListenerOwner.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class SettingsTest : public AccountFixture {
protected:
    // The base fixture runs first because the config and the manager's object belong to the app it
    // boots. First-time setup is marked done before the manager is created, so the tests start
    // past it.
    void SetUp() override {
        AccountFixture::SetUp();
        engine::HeadlessDeviceInfo::Device().SetAppVersion("3.1.4");
        GameConfig::GameConfigData()->IsFirstTimeSetupDone = true;
        manager = engine::GameObject::Create("DinoSettingsManager")->AddComponent<DinoSettingsManager>();
    }

    void OpenPanel() {
        manager->ShowSettingsPanel();
        StepFrames(1);
    }

    // For steps where the gate may or may not come up. Step a frame after the press before calling
    // it, or a gate still on its way is missed.
    void SolveGateIfShown() {
        if (IsShown("ParentalDino1")) SolveGate();
    }

    // Counts gate templates loaded since the last clear, not gates open now, so a closed gate
    // still counts. It matches the phone form's line and needs a screen that gets that form.
    size_t Gates() const { return CountTranscript("template dino-parental-phone"); }

    DinoSettingsManager* manager = nullptr;
};

TEST_F(SettingsTest, ThePanelShowsVersionLanguageAndTheLoginOrTheEmail) {
    OpenPanel();
    EXPECT_TRUE(HasTranscript("template dino-settings-panel-ui-phone"));
    EXPECT_EQ(TextOf("VersionText"), "V3.1.4");
    EXPECT_EQ(TextOf("CurrentLanguageText"), "The app is set to English.");
    EXPECT_TRUE(IsShown("SettingsLoginButton"));
    EXPECT_FALSE(IsShown("LoggedIn"));
    EXPECT_FALSE(IsShown("DeveloperOptionsButton"));
    EXPECT_FALSE(IsShown("DeveloperPanel"));
    // One panel at a time.
    manager->ShowSettingsPanel();
    EXPECT_EQ(CountTranscript("template dino-settings-panel-ui-phone"), 1u);

    // Logging in from the panel: its gate has a close button and is not skippable.
    ASSERT_TRUE(Press("SettingsLoginButton"));
    StepFrames(1);
    EXPECT_TRUE(IsShown("CloseButton"));
    SolveGate();
    EXPECT_TRUE(IsShown("LoginBackButton"));
    LogInOnScreen("grown-up@example.com");
    EXPECT_TRUE(IsShown("LoggedIn"));
    EXPECT_FALSE(IsShown("SettingsLoginButton"));
    EXPECT_EQ(TextOf("LoggedIn/EmailText"), "grown-up@example.com");
    EXPECT_EQ(Tracked("SignUp").size(), 1u);

    // The count is read right after the press, before a frame is stepped, so the event has to fire
    // within the press itself; the panel's texts are checked a frame later.
    int removed = 0;
    manager->OnSettingsPanelRemoved.Subscribe(testing_support::NewListenerOwner(), [&] { ++removed; });
    ASSERT_TRUE(Press("SettingsBackButton"));
    EXPECT_EQ(removed, 1);
    StepFrames(1);
    EXPECT_FALSE(IsShown("VersionText"));
}

TEST_F(SettingsTest, DeveloperOptionsAreForDebugTestersOnly) {
    DinoLoginHandler::SetUserForTests("tester@example.com", true);
    OpenPanel();
    EXPECT_EQ(TextOf("LoggedIn/EmailText"), "tester@example.com");
    ASSERT_TRUE(Press("DeveloperOptionsButton"));
    EXPECT_TRUE(IsShown("DeveloperOptionsPanel"));
    ASSERT_TRUE(Press("ExitDeveloperPanelButton"));
    EXPECT_FALSE(IsShown("DeveloperOptionsPanel"));
}

struct FormCase {
    int width;
    int height;
    std::string settings;
    std::string help;
};

class FormTest : public SettingsTest, public ::testing::WithParamInterface<FormCase> {};

// The resolution is set before either screen is shown, because the form is judged from the
// template each one loads.
TEST_P(FormTest, TheSettingsPanelTurnsToItsPhoneFormOnlyAboveOnePointSix) {
    engine::HeadlessScreen::Device().SetResolution(GetParam().width, GetParam().height);
    OpenPanel();
    EXPECT_TRUE(HasTranscript("template " + GetParam().settings));
    DinoHelpHandler::ShowHelpUI(false, true);
    EXPECT_TRUE(HasTranscript("template " + GetParam().help));
}

// The ratios are 2400/1080 = 2.22, 1600/1000 = 1.6 and 2048/1536 = 1.33. The middle case pins the
// boundary: at exactly 1.6 the settings panel still takes the ipad form, so its comparison is
// strictly greater, while the help popup already takes the phone form and so has a lower limit.
INSTANTIATE_TEST_SUITE_P(Ratios, FormTest,
                         ::testing::Values(FormCase{2400, 1080, "dino-settings-panel-ui-phone", "dino-help-ui-popup-phone"},
                                           FormCase{1600, 1000, "dino-settings-panel-ui-ipad", "dino-help-ui-popup-phone"},
                                           FormCase{2048, 1536, "dino-settings-panel-ui-ipad", "dino-help-ui-popup-ipad"}));

TEST_F(SettingsTest, EveryContactOpensItsLinkOnlyAfterASolvedGate) {
    OpenPanel();
    struct Case {
        std::string button;
        std::string link;
    };
    // Links expected so far. The device's list survives ClearCaptured and grows from none to three
    // over the passes, so comparing all of it also catches a link opened twice.
    std::vector<std::string> opened;
    for (const Case& c : {Case{"SettingsEmailButton", GameConfig::MailToSupport}, Case{"SettingsUSPhoneButton", GameConfig::PhoneUS},
                          Case{"SettingsINPhoneButton", GameConfig::PhoneIN}}) {
        SCOPED_TRACE(c.button);
        // Makes the gate count start from zero on each pass, so 1 below means that this contact
        // raised a gate of its own.
        ClearCaptured();
        // Not skippable: every contact asks, even right after a solve.
        ASSERT_TRUE(Press(c.button));
        StepFrames(1);
        EXPECT_EQ(Gates(), 1u);
        EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), opened);
        ASSERT_TRUE(Press("CloseButton"));
        StepFrames(1);
        EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), opened);
        ASSERT_TRUE(Press(c.button));
        StepFrames(1);
        SolveGate();
        opened.push_back(c.link);
        EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), opened);
    }
}

// Four stars lead to the store and three to the feedback form, so the limit lies between them.
// Both paths pass one gate, raised by RateUsButton before the stars can be pressed.
TEST_F(SettingsTest, AGoodRatingGoesToTheStoreWithoutASecondGateAndAPoorOneToTheFeedbackForm) {
    DinoLoginHandler::SetUserForTests("grown-up@example.com", false);
    OpenPanel();
    ASSERT_TRUE(Press("RateUsButton"));
    EXPECT_EQ(Tracked("OnRateUsClicked"), std::vector<std::string>{"{}"});
    StepFrames(1);
    SolveGate();
    ASSERT_TRUE(Press("Star4"));
    ASSERT_TRUE(Press("SubmitButton"));
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), std::vector<std::string>{GameConfig::StoreUrl});
    // Still one gate after the submit: the solve at the start covers the jump to the store as
    // well.
    EXPECT_EQ(Gates(), 1u);
    EXPECT_FALSE(manager->m_refFeedbackManager.IsAlive());

    ASSERT_TRUE(Press("RateUsButton"));
    StepFrames(1);
    EXPECT_EQ(Gates(), 2u);
    SolveGate();
    ASSERT_TRUE(Press("Star3"));
    ASSERT_TRUE(Press("SubmitButton"));
    StepFrames(1);
    engine::GameObject* email = FindOne("EmailInputField");
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->GetComponent<engine::InputField>()->GetText(), "grown-up@example.com");
    EXPECT_TRUE(email->GetComponent<engine::InputField>()->ReadOnly());
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened().size(), 1u);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(manager->m_refFeedbackManager.IsAlive());

    // Closing the rating without stars ends there.
    ASSERT_TRUE(Press("RateUsButton"));
    StepFrames(1);
    SolveGate();
    ASSERT_TRUE(Press("CloseButton"));
    StepFrames(1);
    EXPECT_FALSE(IsShown("EmailInputField"));
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened().size(), 1u);
}

class SettingsLanguageTest : public SettingsTest {
protected:
    // Runs a language change from the settings up to Done. The gate is solved only if it comes, so
    // an earlier solve does not matter. The item's handler is called directly instead of a press.
    // The ASSERT macros return from this helper alone: a failure marks the test, but its body
    // carries on.
    void ChooseInSettings(DinoLanguages a_eLanguage) {
        ASSERT_TRUE(Press("ChangeLanguageButton"));
        StepFrames(1);
        SolveGateIfShown();
        LanguageSelectionUI* screen = LanguageSelectionHandler::languageSelectionUI();
        ASSERT_NE(screen, nullptr);
        for (auto& item : screen->m_lstItemUIs) {
            if (item.Get()->DinoLanguage() == a_eLanguage) item.Get()->OnSelectedLanguageItem();
        }
        ASSERT_TRUE(Press("LanguageDoneButton"));
        StepFrames(1);
    }
};

TEST_F(SettingsLanguageTest, BackOnTheSyncScreenSwitchesEverythingBackToTheLastLanguage) {
    OpenPanel();
    ChooseInSettings(DinoLanguages::German);
    EXPECT_TRUE(HasLog(LogLevel::Info, "[OnLanguageSelectionCompleted] : isChanged : True, currLang : German"));
    // Texts and fonts switched before the content is there; the sync screen can be left.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::German);
    EXPECT_TRUE(HasTranscript("template dino-sync-ui"));
    ASSERT_TRUE(IsShown("BackButton"));
    ASSERT_TRUE(Press("BackButton"));
    StepFrames(1);

    // Back restores both the language manager and the config. The config's two fields trade
    // places: after English to German and back, CurrentLanguage is English and LastLanguage is
    // German.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);
    EXPECT_EQ(GameConfig::GameConfigData()->CurrentLanguage, DinoLanguages::English);
    EXPECT_EQ(GameConfig::GameConfigData()->LastLanguage, DinoLanguages::German);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("done_text"), "Done");
    EXPECT_EQ(Tracked("LanguageSelected"),
              (std::vector<std::string>{"{\"language_selected\":\"german\"}", "{\"language_selected\":\"english\"}"}));
    EXPECT_EQ(TextOf("CurrentLanguageText"), "The app is set to English.");
    EXPECT_FALSE(IsShown("BackButton"));
    // No listener may be left on the completion event, or a later sync would run this change's
    // handler again.
    EXPECT_EQ(ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Count(), 0u);
}

TEST_F(SettingsLanguageTest, ChoosingEnglishSyncsWithoutAScreenAndKeepsTheNewTexts) {
    LanguageSelectionHandler::OnLanguageChangeTo(DinoLanguages::German);
    OpenPanel();
    EXPECT_EQ(TextOf("CurrentLanguageText"), "Die App ist auf Deutsch eingestellt.");
    ChooseInSettings(DinoLanguages::English);
    // The change listens to the completion event while its sync runs, so an empty listener list is
    // the sign that it has finished. The wait gives up after 300 frames.
    ASSERT_TRUE(StepUntil([] { return ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Count() == 0u; }, 300));
    EXPECT_FALSE(HasTranscript("template dino-sync-ui"));
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);
    EXPECT_EQ(TextOf("CurrentLanguageText"), "The app is set to English.");
}

TEST_F(SettingsLanguageTest, AFailureWithoutBackShowsTheSyncScreenAgain) {
    OpenPanel();
    ChooseInSettings(DinoLanguages::German);
    // Drops the transcript line of the first sync screen, so the template found below can only
    // come from a screen shown again.
    ClearCaptured();
    // The sync ends as a failed load from the cache would.
    ZentorDinoSyncHandler::OnZentorDinoSyncDone(false, false);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "shown error popup"));
    EXPECT_TRUE(HasTranscript("template dino-sync-ui"));
    EXPECT_TRUE(IsShown("BackButton"));
    // A failure alone does not undo the change; Back does, and within the press, as no frame is
    // stepped before the last check.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::German);
    ASSERT_TRUE(Press("BackButton"));
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);
}

TEST_F(SettingsLanguageTest, SwitchingBackToADownloadedLanguageLoadsItsContentAgain) {
    // The records claim a download that the cache does not hold. That sends the way back to German
    // into a load, which then fails.
    for (auto& bundle : *GameConfig::GameConfigData()->GetAssetBundleDataForLang(DinoLanguages::German)) {
        bundle.IsDownloaded = true;
    }
    LanguageSelectionHandler::OnLanguageChangeTo(DinoLanguages::German);
    OpenPanel();
    ChooseInSettings(DinoLanguages::French);
    // In this case a confirmation stands between Done and the sync screen; the changes to German
    // in the tests above go straight there.
    ASSERT_TRUE(Press("LanguageConfirmButton"));
    StepFrames(1);
    ASSERT_TRUE(Press("BackButton"));
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::German);
    EXPECT_TRUE(ZentorDinoSyncHandler::IsSyncRunning());
    // Nothing is cached here, so the load fails and says so.
    ASSERT_TRUE(StepUntil([] { return !ZentorDinoSyncHandler::IsSyncRunning(); }, 30 * 60));
    StepFrames(1);
    EXPECT_FALSE(IsShown("BackButton")) << "it runs without a screen";
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[OnRestoredLanguageSyncCompleted] : content of German could not be loaded again"));
    EXPECT_EQ(ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Count(), 0u);
}

class HelpTest : public AccountFixture {
protected:
    // The first flag skips the parental gate and the second lets the contacts open links. With
    // links off, the first flag still matters to no contact here, since a press then does nothing.
    void Open(bool a_bSkipParental, bool a_bOpenLinks) {
        DinoHelpHandler::ShowHelpUI(a_bSkipParental, a_bOpenLinks);
        StepFrames(1);
    }
    static int CanvasOrder() { return DinoHelpHandler::HelpUI()->m_refHelpCanvas.Get()->SortingOrder(); }
};

TEST_F(HelpTest, FromTheHomeOrLoginScreenAContactOpensOnlyAfterTheGate) {
    Open(false, true);
    EXPECT_EQ(CanvasOrder(), 70);
    ASSERT_TRUE(Press("HelpEmailButton"));
    StepFrames(1);
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());
    EXPECT_EQ(CanvasOrder(), 49) << "the gate is drawn above the popup";
    ASSERT_TRUE(Press("CloseButton"));
    StepFrames(1);
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());

    ASSERT_TRUE(Press("HelpINPhoneButton"));
    StepFrames(1);
    SolveGate();
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), std::vector<std::string>{GameConfig::PhoneIN});
    // Not skippable: the next contact asks again.
    ASSERT_TRUE(Press("HelpUSPhoneButton"));
    StepFrames(1);
    EXPECT_TRUE(IsShown("ParentalDino1"));
}

TEST_F(HelpTest, FromTheGateTheContactsDoNothingAndOnlyAllowedLinksEverOpen) {
    Open(true, false);
    for (const char* button : {"HelpEmailButton", "HelpUSPhoneButton", "HelpINPhoneButton"}) ASSERT_TRUE(Press(button));
    StepFrames(1);
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));

    // With the skip flag links open at once, and each is one of the allowed kinds.
    Open(true, true);
    // The first Open already loaded this template and nothing was cleared since, so two lines mean
    // that the second Open built the popup anew.
    EXPECT_EQ(CountTranscript("template dino-help-ui-popup-phone"), 2u);
    for (const char* button : {"HelpEmailButton", "HelpUSPhoneButton", "HelpINPhoneButton"}) ASSERT_TRUE(Press(button));
    ASSERT_EQ(engine::HeadlessLinks::Device().Opened().size(), 3u);
    // rfind with position 0 can match only at the start, so a result of 0 means the link begins
    // with that scheme. The list follows the order of the presses: mail first, then the two phone
    // numbers.
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened()[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened()[1].rfind("tel:", 0), 0u);
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened()[2].rfind("tel:", 0), 0u);

    ASSERT_TRUE(Press("HelpCloseButton"));
    StepFrames(1);
    EXPECT_EQ(DinoHelpHandler::HelpUI(), nullptr);
    EXPECT_FALSE(IsShown("HelpEmailButton"));
    EXPECT_TRUE(HasTranscript("audio play button-click volume 1 loop 0"));
}

}  // namespace
