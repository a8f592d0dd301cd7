/*
 * Plays the AR room screen from the outside: it presses buttons and steps frames, then reads
 * popups, titles, transcript lines, logs, prefs and saved files to see what happened. A visit runs
 * from the start popup through floor scanning to the first placement, and the screenshot tests go
 * on from a placed dinosaur. Screen size, prefs, account and injected failures are set before the
 * step that reads them. The transcript accumulates, so tests clear it before checking that a line
 * is new or absent.
 */
#include "tests/roomar/RoomARFixture.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Scene.h"
#include "engine/display/DisplayList.h"
#include "engine/display/ScreenCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "roomar/ScreenshotPreviewHandler.h"
#include "services/DebugAccessSettings.h"
#include "services/DinoLoginHandler.h"

#include <filesystem>

namespace {

using engine::ScreenCapture;
using RoomARScreen = RoomARFixture;

// Reads the canvas's drawn state, not whether its object is active. The object must carry a
// Canvas, since the component is used without a null check.
bool Drawn(engine::GameObject* a_refCanvas) { return a_refCanvas->GetComponent<engine::Canvas>()->IsDrawn(); }

// One screen size and the name of the start popup expected for it.
struct FormCase {
    int width;
    int height;
    const char* startPopup;
};

class RoomARPopupForms : public RoomARFixture, public ::testing::WithParamInterface<FormCase> {};

// The size has to be set before Enter(), because the popup is already chosen when Enter() returns.
// 1600 / 1000 is exactly 1.6 and still gets the phone form, while 1590 / 1000 = 1.59 gets the iPad
// one, so the bound itself belongs to the phone.
TEST_P(RoomARPopupForms, TheWidthToHeightRatioPicksThePhoneFormFrom1_6) {
    settings.screenWidth = GetParam().width;
    settings.screenHeight = GetParam().height;
    Enter();
    ASSERT_TRUE(UI()->activePopupView.IsAlive());
    EXPECT_EQ(UI()->activePopupView.Get()->GetGameObject()->Name(), GetParam().startPopup);
}

// The width alone names each case, so two cases must not share a width: googletest needs distinct
// names within a suite.
INSTANTIATE_TEST_SUITE_P(Ratios, RoomARPopupForms,
                         ::testing::Values(FormCase{1600, 1000, "ARStartPopupUIPhone"},
                                           FormCase{1590, 1000, "ARStartPopupUIiPad"}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(RoomARScreen, TheStartPopupLeadsToTheScanAndTheFirstPlacementToThePicker) {
    Enter();
    // The Ref is kept so that the popup's end can still be asked about after PressYes(); the raw
    // pointer below is only for reading it while it is open.
    engine::Ref<ARKitMode::ARPopupView> popup = UI()->activePopupView;
    ARKitMode::ARPopupView* start = popup.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->titleText.Get()->GetText(), "Play safely!");
    EXPECT_EQ(start->yesBtn.Get()->GetComponentInChildren<engine::Text>()->GetText(), "Done");
    EXPECT_TRUE(start->popupPanel.Get()->ActiveSelf());
    EXPECT_TRUE(HasTranscript("audio play ar_popup1 volume 1 loop 0"));
    EXPECT_FALSE(UI()->helpButton.Get()->GetGameObject()->ActiveSelf());

    PressYes();
    EXPECT_FALSE(popup.IsAlive());
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Move your device slowly to find the floor.");
    EXPECT_TRUE(UI()->titleBG.Get()->ActiveSelf());
    EXPECT_TRUE(UI()->arScanHelpPopup.IsAlive());
    EXPECT_TRUE(UI()->helpButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(HasTranscript("audio stop ar_popup1"));
    // 1.9 s and then 0.2 s more put the two checks at 1.9 s and 2.1 s, either side of the 2 s
    // delay.
    StepSeconds(1.9);
    EXPECT_FALSE(Manager()->arModeStarted) << "detection starts 2 s after the button";
    StepSeconds(0.2);
    EXPECT_TRUE(Manager()->arModeStarted);

    // The help popup, only while scanning.
    UI()->helpButton.Get()->Press();
    StepFrames(1);
    ASSERT_TRUE(UI()->activePopupView.IsAlive());
    EXPECT_EQ(UI()->activePopupView.Get()->GetGameObject()->Name(), "ARHelpPopupUIPhone");
    EXPECT_TRUE(HasTranscript("audio play ar_popup2 volume 1 loop 0"));
    PressYes();
    EXPECT_FALSE(UI()->activePopupView.IsAlive());

    // The scan finds the floor and places the first dinosaur without a tap, so a non-null holder
    // marks the end of scanning.
    ASSERT_TRUE(StepUntil([] { return Holder() != nullptr; }, 60));
    EXPECT_FALSE(UI()->arScanHelpPopup.IsAlive());
    EXPECT_FALSE(UI()->helpButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "");
    // The title object stays active with an empty text; only its background is switched off.
    EXPECT_TRUE(UI()->titleText.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(UI()->titleBG.Get()->ActiveSelf()) << "an empty title shows without its background";
    EXPECT_TRUE(Picker()->isSideBarOpen);
}

TEST_F(RoomARScreen, CountedVoiceOversPlayOncePerRunAndUpToTenRuns) {
    BootApp();
    // The stored counts sit on either side of the limit of ten: 9 allows one more play and becomes
    // 10, while 10 is silent and is not raised further. They are written before the screen is
    // entered, so they are in place when the first voice-over is due.
    engine::Prefs::SetInt("ARModeHelperAudio1", 9);
    engine::Prefs::SetInt("ARModeHelperAudio2", 10);
    BuildBase();
    controller->RequestChangeState(Zentor::Dino::DinoGameStates::ARKitMode);
    StepFrames(3);
    StartScanning();
    EXPECT_EQ(Count("audio play ar_surfacescan volume 1 loop 0"), 1u) << "a count of 9 still plays";
    EXPECT_EQ(engine::Prefs::GetInt("ARModeHelperAudio1"), 10);
    UI()->helpButton.Get()->Press();
    StepFrames(1);
    EXPECT_FALSE(HasTranscript("audio play ar_popup2 volume 1 loop 0")) << "a count of 10 plays nothing";
    EXPECT_EQ(engine::Prefs::GetInt("ARModeHelperAudio2"), 10);

    // Another visit in the same run: the scan voice-over is not heard again.
    engine::Prefs::SetInt("ARModeHelperAudio1", 0);
    // With the stored count back at 0 the limit of ten can't be what silences the second visit,
    // which leaves only the memory of this run. The count still being 0 at the end shows that an
    // unheard voice-over is not counted.
    controller->RequestChangeState(Zentor::Dino::DinoGameStates::Homescreen);
    StepFrames(3);
    controller->RequestChangeState(Zentor::Dino::DinoGameStates::ARKitMode);
    StepFrames(3);
    // Without this the line from the first visit would still be in the transcript and the check
    // below would fail.
    ClearCaptured();
    StartScanning();
    EXPECT_FALSE(HasTranscript("audio play ar_surfacescan volume 1 loop 0"));
    EXPECT_EQ(engine::Prefs::GetInt("ARModeHelperAudio1"), 0);
}

// The lower-case key has to count as the same dinosaur, so the holder placed first survives. A
// different key then replaces it, which shows that the selection call does work here.
TEST_F(RoomARScreen, PickingTheDinosaurAlreadyPlacedInOtherLetterCasePlacesNothingNew) {
    Enter();
    PlaceOnFloor();
    engine::Ref<engine::GameObject> placed(Holder());
    std::string lower = Manager()->modelKey;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    UI()->SelectedNewDino(lower);
    StepFrames(1);
    EXPECT_TRUE(placed.IsAlive());
    UI()->SelectedNewDino("Triceratops");
    StepFrames(1);
    EXPECT_FALSE(placed.IsAlive());
    EXPECT_EQ(Holder()->Name(), "Triceratops_holder");
}

TEST_F(RoomARScreen, AScreenshotLeavesTheScreenOutShowsTheLogoAndIsSavedUnderANewNameEachTime) {
    Enter();
    PlaceAndChoose();
    const std::string key = Manager()->modelKey;
    ClearCaptured();
    // No frame is stepped before the next checks: the press itself must already have swapped the
    // two canvases, or the picture would contain the buttons.
    UI()->screenshotButton.Get()->Press();
    // What the render step of this frame composes.
    EXPECT_FALSE(Drawn(UI()->uiCanvas.Get()));
    EXPECT_TRUE(Drawn(UI()->screenshotLogoCanvas.Get()));
    bool logo = false;
    for (const engine::DisplayItem& item : engine::DisplayList::Build()) {
        // rfind with position 0 can only match at the start, so a result of 0 means that the item
        // lies under UICanvas.
        EXPECT_NE(item.path.rfind("UICanvas/", 0), 0u) << item.path;
        logo = logo || item.path == "ScreenshotLogoCanvas/Logo";
    }
    EXPECT_TRUE(logo);
    StepFrames(2);
    EXPECT_TRUE(Drawn(UI()->uiCanvas.Get())) << "back once the picture is captured";
    EXPECT_FALSE(Drawn(UI()->screenshotLogoCanvas.Get()));
    UI()->screenshotButton.Get()->Press();  // while the save is pending: not a second picture
    StepFrames(1);
    const std::string first = "Gallery/Zentor Saurland/Zentor_" + key + ".jpeg";
    EXPECT_TRUE(std::filesystem::exists(dataDir / first));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "[ScreenshotSaved] : Screenshot saved to: " + first));
    EXPECT_EQ(roomState->ARKitModeAnalytics.SnapshotClicked, 1);
    EXPECT_EQ(Count("template ScreenshotPreview"), 1u);
    StepSeconds(0.2);
    // An index below the transcript's size is a real entry. This shows that the shutter was heard
    // at all before the order of the two sounds is compared.
    EXPECT_LT(IndexOf("audio play camera_shutter volume 1 loop 0"), transcript.size());
    StepSeconds(3.3);
    EXPECT_LT(IndexOf("audio play camera_shutter volume 1 loop 0"), IndexOf("audio play picture_success volume 1 loop 0"));
    bool previewLeft = false;
    for (engine::GameObject* root : Holder()->GetScene()->GetRootGameObjects()) {
        previewLeft = previewLeft || root->Name() == "ScreenshotPreview";
    }
    EXPECT_FALSE(previewLeft) << "the preview removes itself after its second animation";
    // The numbered name is free until now, which shows that the press during the pending save
    // wrote no second file. The press below then takes it and raises the count to 2.
    EXPECT_FALSE(std::filesystem::exists(dataDir / ("Gallery/Zentor Saurland/Zentor_" + key + " (1).jpeg")));

    UI()->screenshotButton.Get()->Press();
    StepFrames(3);
    EXPECT_TRUE(std::filesystem::exists(dataDir / ("Gallery/Zentor Saurland/Zentor_" + key + " (1).jpeg")));
    EXPECT_EQ(roomState->ARKitModeAnalytics.SnapshotClicked, 2);
}

// The stage at which the capture is made to fail, and the name the test case gets from it.
struct FailureCase {
    const char* name;
    ScreenCapture::FailAt stage;
};

class RoomARScreenshotFailure : public RoomARFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RoomARScreenshotFailure, AFailedScreenshotBringsTheScreenBackAndCountsAndShowsNothing) {
    Enter();
    PlaceAndChoose();
    ClearCaptured();
    // The failure is set before the press and is used up by it: the second press succeeds although
    // nothing here clears the injection.
    ScreenCapture::InjectFailure(GetParam().stage);
    UI()->screenshotButton.Get()->Press();
    StepFrames(3);
    EXPECT_TRUE(Drawn(UI()->uiCanvas.Get()));
    EXPECT_FALSE(Drawn(UI()->screenshotLogoCanvas.Get()));
    EXPECT_EQ(roomState->ARKitModeAnalytics.SnapshotClicked, 0);
    EXPECT_FALSE(HasTranscript("template ScreenshotPreview"));
    // Not even the folder may be left behind, whichever stage fails.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "Gallery"));
    const std::string reason = GetParam().stage == ScreenCapture::FailAt::Capture ? "capture failed" : "save failed";
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "[ScreenshotFailed] : Screenshot not saved : " + reason));
    // The next one works.
    UI()->screenshotButton.Get()->Press();
    StepFrames(3);
    EXPECT_EQ(roomState->ARKitModeAnalytics.SnapshotClicked, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, RoomARScreenshotFailure,
                         ::testing::Values(FailureCase{"Capture", ScreenCapture::FailAt::Capture},
                                           FailureCase{"Save", ScreenCapture::FailAt::Save}),
                         [](const auto& info) { return std::string(info.param.name); });

// The match is exact: a capital T is enough to lose the overlay, and so is an empty email. Account
// and settings are set before the screen is entered.
TEST_F(RoomARScreen, TheDebugOverlayStaysOnlyForTheConfiguredAccountExactly) {
    for (const auto& [email, kept] : std::vector<std::pair<std::string, bool>>{
             {"tester@example.com", true}, {"Tester@example.com", false}, {"", false}}) {
        SCOPED_TRACE(email);
        BootApp();
        Zentor::Dino::DebugAccessSettings::Load({std::nullopt, std::string("tester@example.com")});
        Zentor::Dino::DinoLoginHandler::SetUserForTests(email, false);
        BuildBase();
        controller->RequestChangeState(Zentor::Dino::DinoGameStates::ARKitMode);
        StepFrames(3);
        EXPECT_EQ(UI()->debugUIParent.IsAlive(), kept);
        EXPECT_EQ(UI()->debugConsole.IsAlive(), kept);
        // Each pass boots the app anew, so the static state of the pass before, such as the user
        // and the settings, is cleared first.
        engine::StaticResets::ResetAll();
    }
}

}  // namespace
