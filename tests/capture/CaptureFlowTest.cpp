/*
 * Walks the app from the home screen into the photo scene and back, and checks what each step
 * leaves behind: orientation, frame rate, loaded scenes, camera, overlays, warnings and stored
 * counts. StartAtHome boots the app, so a test changes its settings before that call, while
 * changes to the headless camera come after it and before the scene is entered. EnterCapture then
 * opens the scene, GetStartedButton brings up the capture screen, and ScreenshotButton leads to
 * the preview, where the photo is saved or closed. Tests press buttons as a player would and read
 * the managers' fields only to see the result.
 */
#include "tests/capture/CaptureFixture.h"

#include "engine/device/HeadlessCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/display/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

using namespace Zentor::Dino;
using namespace Mintaloom::CaptureMemories;

namespace {

using CaptureFlowTest = CaptureFixture;

// The alpha of a pose button's image is how the selection shows: 1 for the chosen pose and 0.1 for
// the others. The photo scene has to be loaded, since neither the UI instance nor the button is
// checked for null, and the index must lie within poseButtons.
float PoseButtonAlpha(int a_iPose) {
    UIManager* ui = UIManager::Instance.Get();
    return ui->poseButtons[static_cast<size_t>(a_iPose)].Get()->GetComponent<engine::Image>()->GetColor().a;
}

// Goes in and out by the buttons alone, so the whole round trip is covered: state, active scene,
// orientation, frame rate and visible buttons, each compared with its value on the home screen.
TEST_F(CaptureFlowTest, ThePhotoSceneTurnsThePortraitAt120AndTheExitButtonTurnsItBack) {
    StartAtHome();
    ASSERT_EQ(engine::Application::TargetFrameRate(), 30);
    EnterCapture();

    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::CaptureMemories);
    EXPECT_EQ(engine::Prefs::GetInt("CaptureMemoriesPlayed", 0), 1);
    EXPECT_TRUE(HasTranscript("scene load CaptureMemoriesScene additive"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "CaptureMemoriesScene");
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::Portrait);
    // The fixture's screen is 600 by 270, so turning it to portrait swaps the sides to 270 by 600.
    EXPECT_EQ(engine::Screen::Width(), 270);
    EXPECT_EQ(engine::Screen::Height(), 600);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    // The 30 found before entering is held here while the scene runs at 120, and it is the rate
    // that returns after the exit.
    EXPECT_EQ(Main()->m_iPreviousFPS, 30);
    EXPECT_TRUE(Shown("GetStartedButton"));
    EXPECT_TRUE(Shown("ExitButton"));
    EXPECT_FALSE(Shown("ScreenshotButton"));
    EXPECT_FALSE(Shown("CapturedPreviewPanel"));

    // Empties the transcript, so the unload line looked for below belongs to this exit.
    ClearCaptured();
    ASSERT_TRUE(Press("ExitButton"));
    // No frame has been stepped since the press: orientation, rate and game state have to change
    // within the button's own call. The scene's unload takes frames, which is why it is checked
    // only after the two steps below.
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine::Screen::Width(), 600);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::Homescreen);
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("scene unload CaptureMemoriesScene"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("CaptureMemoriesScene"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "DinoHomescreen");
    EXPECT_TRUE(Shown("CaptureMemoriesButton"));
    EXPECT_TRUE(Tracked("MintaloomImageCaptured").empty()) << "leaving without a photo sends nothing";
}

// However the scene is left, the screen is landscape at the earlier rate again, once.
TEST_F(CaptureFlowTest, LeavingByAnotherWayStillRestoresTheScreen) {
    StartAtHome();
    EnterCapture();
    // Goes past the exit button and its handler. The change of state alone has to unload the scene
    // and give back landscape and 30 frames a second.
    Controller()->RequestChangeState(DinoGameStates::Homescreen);
    StepFrames(2);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("CaptureMemoriesScene"));
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST_F(CaptureFlowTest, WithoutTheCameraPermissionTheCoresPopupOpensInstead) {
    // The permission is part of the settings, so it has to be set before StartAtHome boots the
    // app.
    settings.cameraPermission = "denied";
    StartAtHome();
    ASSERT_TRUE(Press("CaptureMemoriesButton"));
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("template dino-camera-permission-denied-ui"));
    EXPECT_TRUE(Shown("dino-camera-permission-denied-ui"));
    EXPECT_EQ(Controller()->CurrentGameState(), DinoGameStates::Homescreen);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("CaptureMemoriesScene"));
    // The key must be missing, not merely 0: a refused entry does not count as having played.
    EXPECT_FALSE(engine::Prefs::HasKey("CaptureMemoriesPlayed"));
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(CaptureFlowTest, GetStartedChoosesTheFirstPoseAndAButtonChoiceIsKeptAcrossThePreview) {
    StartAtHome();
    EnterCapture();
    ASSERT_EQ(UI()->poseButtons.size(), 3u);
    // -1 stands for no pose chosen yet, so all three buttons are still dim; Get started moves it
    // to 0.
    EXPECT_EQ(UI()->selectedPosedId, -1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(PoseButtonAlpha(i), 0.1f);

    ASSERT_TRUE(Press("GetStartedButton"));
    EXPECT_FALSE(Shown("StartPanel"));
    EXPECT_EQ(UI()->selectedPosedId, 0);
    EXPECT_TRUE(Shown("PoseImage-0"));
    EXPECT_FALSE(Shown("PoseImage-1"));
    EXPECT_FALSE(Shown("PoseImage-2"));
    EXPECT_FLOAT_EQ(PoseButtonAlpha(0), 1);
    EXPECT_FLOAT_EQ(PoseButtonAlpha(1), 0.1f);

    ASSERT_TRUE(Press("PoseButton-2"));
    EXPECT_TRUE(Shown("PoseImage-2"));
    EXPECT_FALSE(Shown("PoseImage-0"));
    EXPECT_FLOAT_EQ(PoseButtonAlpha(2), 1);
    EXPECT_FLOAT_EQ(PoseButtonAlpha(0), 0.1f);

    // The overlay's name is made of filter, pose and screen form. With pose 2 chosen on the 600 by
    // 270 screen, the preview asks for ZentorDinos-2-Phone.
    ASSERT_TRUE(Press("ScreenshotButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("SaveButton"); }, 10));
    EXPECT_TRUE(HasTranscript("template ZentorDinos-2-Phone")) << "the product's own overlay, for the pose";
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(Shown("CapturedPreviewPanel"));
    // Closing the preview returns to the capture screen with pose 2 still up. It does not fall
    // back to pose 0, as the first Get started chose.
    EXPECT_TRUE(Shown("PoseImage-2"));
    EXPECT_EQ(UI()->m_iLastSelectedPoseID, 2);
}

// One screen shape and what it should lead to. Width and height are given in landscape, before the
// scene turns them, so 600 by 270 is a portrait ratio of 600 / 270 = 2.22. guideScale is the x
// scale expected of every pose guide, and overlay the template expected for pose 0.
struct FormCase {
    int width;
    int height;
    float guideScale;
    std::string overlay;
};

class CaptureFormTest : public CaptureFixture, public ::testing::WithParamInterface<FormCase> {};

// A tall phone (2.22 in portrait) and a tablet (1.33).
TEST_P(CaptureFormTest, TheScreenShapePicksTheGuideSizeAndTheOverlayForm) {
    const FormCase& c = GetParam();
    // Replaces the size the fixture's SetUp chose, which works only ahead of the boot in
    // StartAtHome.
    settings.screenWidth = c.width;
    settings.screenHeight = c.height;
    StartAtHome();
    EnterCapture();
    for (const auto& guide : UI()->poseImages) {
        ASSERT_NE(guide.Get(), nullptr);
        EXPECT_FLOAT_EQ(guide.Get()->GetTransform()->LocalScale().x, c.guideScale);
    }
    // TakePhoto goes through Get started, which selects pose 0, hence the 0 in both expected
    // overlay names.
    TakePhoto();
    EXPECT_TRUE(HasTranscript("template " + c.overlay));
}

INSTANTIATE_TEST_SUITE_P(Forms, CaptureFormTest,
                         ::testing::Values(FormCase{600, 270, 0.8f, "ZentorDinos-0-Phone"},
                                           FormCase{400, 300, 1.0f, "ZentorDinos-0-iPad"}));

TEST_F(CaptureFlowTest, TheCameraRunsWithTheCaptureScreenOnlyAndFillsIt) {
    StartAtHome();
    // Three frames of latency put a gap between asking for the camera and having it, so the test
    // waits for IsCameraRunning instead of counting frames.
    engine::HeadlessCamera::Device().SetStartLatencyFrames(3);
    EnterCapture();
    CameraCapture* camera = Main()->cameraCapture.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->IsCameraRunning());

    ASSERT_TRUE(Press("GetStartedButton"));
    ASSERT_TRUE(StepUntil([&] { return camera->IsCameraRunning(); }, 10));
    // One more frame after the camera reports running, so that its picture has reached the output
    // before the texture is read.
    StepFrames(1);
    auto picture = camera->cameraOutput.Get()->GetTexture();
    ASSERT_NE(picture, nullptr);
    // The picture is a single colour throughout, so any pixel would do.
    EXPECT_EQ(picture->GetPixel(5, 5), kCameraColour);
    ASSERT_NE(camera->fitter.Get(), nullptr);
    EXPECT_EQ(camera->fitter.Get()->GetAspectMode(), engine::AspectMode::EnvelopeParent);
    // The stored picture is 40 wide and 60 high, giving width over height of about 0.667.
    // EnvelopeParent keeps that ratio while covering the whole parent, so no bare strip is left at
    // the sides.
    EXPECT_FLOAT_EQ(camera->fitter.Get()->AspectRatio(), 40.0f / 60.0f);

    ASSERT_TRUE(Press("ScreenshotButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("SaveButton"); }, 10));
    // The preview needs no live picture, so the camera is stopped there; closing the preview
    // starts it again, after its latency.
    EXPECT_FALSE(camera->IsCameraRunning());
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_TRUE(StepUntil([&] { return camera->IsCameraRunning(); }, 10));
}

// A camera whose start is still pending when its screen goes never runs, nor shows its picture.
TEST_F(CaptureFlowTest, ACameraStillStartingWhenThePhotoIsTakenNeverRuns) {
    StartAtHome();
    engine::HeadlessCamera::Device().SetStartLatencyFrames(20);
    EnterCapture();
    CameraCapture* camera = Main()->cameraCapture.Get();
    ASSERT_TRUE(Press("GetStartedButton"));
    StepFrames(2);
    ASSERT_TRUE(Press("ScreenshotButton"));
    // The shutter came 2 frames into a start that takes 20. Thirty more frames go well past that
    // point, so a start that had not been called off would have finished by now and set the
    // texture.
    StepFrames(30);
    EXPECT_TRUE(Shown("SaveButton"));
    EXPECT_FALSE(camera->IsCameraRunning());
    EXPECT_EQ(camera->cameraOutput.Get()->GetTexture(), nullptr);
}

TEST_F(CaptureFlowTest, WithoutACameraThePreviewStaysEmptyAndPhotosStillWork) {
    StartAtHome();
    // Taking the devices away before the scene opens makes the camera start find an empty list.
    engine::HeadlessCamera::Device().SetDevices({});
    EnterCapture();
    ASSERT_TRUE(Press("GetStartedButton"));
    StepFrames(2);
    // Compares the whole list, so the warning must come exactly once and alone.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"[CameraCapture/StartCamera] : No camera found"});
    EXPECT_EQ(Main()->cameraCapture.Get()->cameraOutput.Get()->GetTexture(), nullptr);
    ASSERT_TRUE(Press("ScreenshotButton"));
    EXPECT_TRUE(StepUntil([] { return Shown("SaveButton"); }, 10));
}

// Nothing preselected: the first save carries the filter chosen last, ZentorEarth at first; an
// index past the buttons names no overlay and leaves the one shown.
TEST_F(CaptureFlowTest, WithoutAProductThePreviewPreselectsNothing) {
    StartAtHome();
    EnterCapture();
    // Has to be cleared before the photo is taken, because the preview picks its first overlay
    // from this field.
    Main()->m_eCurrentGame = MintaloomMemoriesFilter::None;
    TakePhoto();
    EXPECT_EQ(UI()->loadedFilterObj.Get(), nullptr);
    SavePhoto();
    EXPECT_TRUE(std::filesystem::exists(Album() / "ZentorEarth.jpeg"));

    ASSERT_TRUE(Press("WexliFilterButton"));
    engine::GameObject* shown = UI()->loadedFilterObj.Get();
    ASSERT_NE(shown, nullptr);
    ClearCaptured();
    // Index 4 goes straight to the handler. It is taken as the filter None, hence None-0-Phone in
    // the warning. The current filter becomes None although the Wexli overlay stays on show, so
    // the two can differ after a failed lookup.
    UI()->OnFilterButtonClick(4);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"WWWWWWWWWW :: [OnFilterButtonClick] : Filter not found : None-0-Phone"});
    EXPECT_EQ(UI()->loadedFilterObj.Get(), shown);
    EXPECT_EQ(UI()->m_eCurrentFilter, MintaloomMemoriesFilter::None);
}

// A screenshot that fails gives back what it hid and counts nothing.
TEST_F(CaptureFlowTest, AFailedShutterOrSaveBringsTheButtonsBack) {
    StartAtHome();
    EnterCapture();
    ASSERT_TRUE(Press("GetStartedButton"));
    // The failure applies to one capture only: the second press of the shutter below succeeds with
    // nothing reset in between.
    engine::ScreenCapture::InjectFailure(engine::ScreenCapture::FailAt::Capture);
    ASSERT_TRUE(Press("ScreenshotButton"));
    // The buttons are hidden within the press, so the shutter's return below marks the end of the
    // failed attempt.
    EXPECT_FALSE(Shown("ExitButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("ScreenshotButton"); }, 10));
    EXPECT_TRUE(Shown("ExitButton"));
    EXPECT_FALSE(Shown("CapturedPreviewPanel"));
    EXPECT_FALSE(engine::Prefs::HasKey("MintaloomMemories_ImagesCaptured"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"[OnScreenshotFailed] : capture failed"});

    ASSERT_TRUE(Press("ScreenshotButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("SaveButton"); }, 10));
    // Now the screenshot itself works and the writing of the file fails, a later step with its own
    // path back to the buttons.
    engine::ScreenCapture::InjectFailure(engine::ScreenCapture::FailAt::Save);
    ASSERT_TRUE(Press("SaveButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("SaveButton"); }, 10));
    EXPECT_TRUE(Shown("ExitButton"));
    EXPECT_FALSE(Shown("SavedPopup"));
    EXPECT_FALSE(engine::Prefs::HasKey("MintaloomMemories_ImagesSaved"));
    // The album folder itself must be missing, so a failed save leaves no empty folder either.
    EXPECT_FALSE(std::filesystem::exists(Album()));
}

}  // namespace
