/*
 * Sets the screen up for the photo scene, takes its screenshots and leads the way out. A
 * screenshot is asynchronous: the method subscribes its handlers, makes the request and keeps the
 * returned number, and the handlers act only on an event with that number. A finished request
 * drops its listeners, sets its number back to 0 and reports to the UIManager, which brings back
 * the controls it hid. Leaving goes through ExitScene, while OnDestroy restores the screen if the
 * scene goes away by another path.
 */
#include "capture/MainManager.h"

#include "capture/CameraCapture.h"
#include "capture/CaptureMemoriesAnalyticsHandler.h"
#include "capture/CaptureMemoriesController.h"
#include "capture/UIManager.h"
#include "core/DinoAppBrain.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/Screen.h"
#include "engine/display/ScreenCapture.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"

namespace Mintaloom::CaptureMemories {
namespace {

void ReleaseAssets() {
    if (Zentor::Dino::DinoAppBrain* brain = Zentor::Dino::DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

}  // namespace

void MainManager::Describe(engine::TypeBuilder<MainManager>& type) {
    type.Field("cameraCapture", &MainManager::cameraCapture)
        .Field("m_eCurrentGame", &MainManager::m_eCurrentGame)
        .Method("ExitScene", &MainManager::ExitScene);
}

void MainManager::Awake() {
    if (!Instance.IsAlive()) Instance = engine::Ref<MainManager>(this);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    // Read before the new target is set; otherwise RestoreScreen would put back 120 instead of,
    // say, 60.
    m_iPreviousFPS = engine::Application::TargetFrameRate();
    engine::Application::SetTargetFrameRate(CAPTURE_FRAME_RATE);
    ReleaseAssets();
}

void MainManager::OnDestroy() {
    // After ExitScene this does nothing, since the screen is already restored.
    RestoreScreen();
    if (Instance.Get() == this) Instance.Reset();
}

void MainManager::TakeScreenshot(const std::string& a_strFileName) {
    // The handlers are subscribed before the request is made, so they are in place for whatever it
    // reports.
    engine::ScreenCapture::Captured().Subscribe(this, &MainManager::OnScreenshotCaptured);
    engine::ScreenCapture::Failed().Subscribe(this, &MainManager::OnScreenshotFailed);
    engine::ScreenshotRequest request;
    request.album = SHUTTER_ALBUM_NAME;
    request.fileName = a_strFileName;
    request.fileType = SCREENSHOT_FILE_TYPE;
    m_iShutterRequest = engine::ScreenCapture::Request(request);
}

void MainManager::SaveScreenshot(const std::string& a_strFileName) {
    // Three events serve one save: Captured is only logged, while Saved or Failed ends the
    // request.
    engine::ScreenCapture::Captured().Subscribe(this, &MainManager::OnScreenshotTaken);
    engine::ScreenCapture::Saved().Subscribe(this, &MainManager::OnScreenshotSaved);
    engine::ScreenCapture::Failed().Subscribe(this, &MainManager::OnScreenshotFailed);
    engine::ScreenshotRequest request;
    request.save = true;
    request.album = SAVE_ALBUM_NAME;
    request.fileName = a_strFileName;
    request.fileType = SCREENSHOT_FILE_TYPE;
    m_iSaveRequest = engine::ScreenCapture::Request(request);
}

void MainManager::OnScreenshotCaptured(int a_iRequest, std::shared_ptr<engine::Texture2D> a_refPicture) {
    // Captured is raised for the save's screenshot too, so the number tells whether this picture
    // belongs to the shutter.
    if (a_iRequest != m_iShutterRequest) return;
    engine::ScreenCapture::Captured().Unsubscribe(this, &MainManager::OnScreenshotCaptured);
    engine::ScreenCapture::Failed().Unsubscribe(this, &MainManager::OnScreenshotFailed);
    m_iShutterRequest = 0;
    if (UIManager* ui = UIManager::Instance.Get()) ui->OnScreenshotCaptured(std::move(a_refPicture));
}

void MainManager::OnScreenshotTaken(int a_iRequest, std::shared_ptr<engine::Texture2D> /*a_refPicture*/) {
    if (a_iRequest != m_iSaveRequest) return;
    // Only this listener goes: the request number and the Saved and Failed listeners stay, because
    // the file is still to be written.
    engine::ScreenCapture::Captured().Unsubscribe(this, &MainManager::OnScreenshotTaken);
    engine::Debug::Log("[OnScreenshotTaken] : screenshot taken before save");
}

void MainManager::OnScreenshotSaved(int a_iRequest, const std::string& /*a_strPath*/) {
    if (a_iRequest != m_iSaveRequest) return;
    engine::ScreenCapture::Saved().Unsubscribe(this, &MainManager::OnScreenshotSaved);
    engine::ScreenCapture::Failed().Unsubscribe(this, &MainManager::OnScreenshotFailed);
    m_iSaveRequest = 0;
    if (UIManager* ui = UIManager::Instance.Get()) ui->OnScreenshotSaved();
}

// A screenshot that fails still ends its request, so the screen gets back what it hid.
void MainManager::OnScreenshotFailed(int a_iRequest, const std::string& a_strReason) {
    if (a_iRequest != m_iShutterRequest && a_iRequest != m_iSaveRequest) return;
    // Worked out before both numbers are zeroed below, as the comparison would no longer find the
    // save afterwards. The UIManager needs it to choose between the preview's buttons and the
    // capture panel.
    const bool wasSave = a_iRequest == m_iSaveRequest;
    engine::ScreenCapture::Captured().Unsubscribe(this, &MainManager::OnScreenshotCaptured);
    engine::ScreenCapture::Captured().Unsubscribe(this, &MainManager::OnScreenshotTaken);
    engine::ScreenCapture::Saved().Unsubscribe(this, &MainManager::OnScreenshotSaved);
    engine::ScreenCapture::Failed().Unsubscribe(this, &MainManager::OnScreenshotFailed);
    m_iShutterRequest = 0;
    m_iSaveRequest = 0;
    engine::Debug::LogWarning("[OnScreenshotFailed] : " + a_strReason);
    if (UIManager* ui = UIManager::Instance.Get()) ui->OnScreenshotFailed(wasSave);
}

void MainManager::StartCamCapture(bool a_bDoStart) {
    if (CameraCapture* capture = cameraCapture.Get()) capture->StartCamCapture(a_bDoStart);
}

// The counts go out before the state change is requested, because that change leads to the scene's
// unloading and the analytics handler sends nothing when it is destroyed.
void MainManager::ExitScene() {
    StartCamCapture(false);
    RestoreScreen();
    if (CaptureMemoriesAnalyticsHandler* analytics = CaptureMemoriesAnalyticsHandler::Instance.Get()) {
        analytics->SendData();
    }
    if (Zentor::Dino::CaptureMemoriesController* state = Zentor::Dino::CaptureMemoriesController::Instance.Get()) {
        state->OnBackPressedInMemoriesSCene();
    }
}

void MainManager::RestoreScreen() {
    // A normal exit comes here twice, from ExitScene and again from OnDestroy. Without the flag
    // the second call could override an orientation or frame rate set in between by the next
    // screen.
    if (m_bScreenRestored) return;
    m_bScreenRestored = true;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Application::SetTargetFrameRate(m_iPreviousFPS);
}

}  // namespace Mintaloom::CaptureMemories
