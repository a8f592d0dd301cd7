#pragma once

#include "capture/MintaloomMemoriesFilter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}  // namespace engine

namespace Mintaloom::CaptureMemories {

class CameraCapture;

// The photo scene's frame: portrait at 120 frames a second while it lives, the screenshots
// of the shutter and the save, and the way out.
class MainManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MainManager>& type);

    static inline const std::string SHUTTER_ALBUM_NAME = "Mintaloom Photo With Friends";
    static inline const std::string SAVE_ALBUM_NAME = "Mintaloom_Memories";
    static inline const std::string SCREENSHOT_FILE_TYPE = "jpeg";
    static constexpr int CAPTURE_FRAME_RATE = 120;

    // The first to wake.
    static inline engine::Ref<MainManager> Instance;

    // Set in the scene: the camera preview, and the product this app is (its filter is
    // chosen first in the preview).
    engine::Ref<CameraCapture> cameraCapture;
    MintaloomMemoriesFilter m_eCurrentGame = MintaloomMemoriesFilter::None;
    // The frame-rate target when the scene started.
    int m_iPreviousFPS = 0;

    MintaloomMemoriesFilter CurrentGame() const { return m_eCurrentGame; }

    void Awake() override;
    void OnDestroy() override;

    // The whole screen, not saved; the picture goes to the screen manager.
    void TakeScreenshot(const std::string& a_strFileName);
    // The whole screen, saved into the album as a "jpeg" of that name.
    void SaveScreenshot(const std::string& a_strFileName);
    void StartCamCapture(bool a_bDoStart);
    void ExitScene();

private:
    void OnScreenshotCaptured(int a_iRequest, std::shared_ptr<engine::Texture2D> a_refPicture);
    void OnScreenshotTaken(int a_iRequest, std::shared_ptr<engine::Texture2D> a_refPicture);
    void OnScreenshotSaved(int a_iRequest, const std::string& a_strPath);
    void OnScreenshotFailed(int a_iRequest, const std::string& a_strReason);
    // Landscape and the earlier frame rate again, once, however the scene is left.
    void RestoreScreen();

    int m_iShutterRequest = 0;
    int m_iSaveRequest = 0;
    bool m_bScreenRestored = false;
};

}  // namespace Mintaloom::CaptureMemories
