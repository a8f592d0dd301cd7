#pragma once

#include "capture/MintaloomMemoriesFilter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Texture2D;
class Transform;
}  // namespace engine

namespace Mintaloom::CaptureMemories {

// The photo scene's three panels: the start panel, the capture panel (camera, pose guides,
// shutter) and the preview (the photo with a filter overlay, save and close).
class UIManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIManager>& type);

    // Overlays in the "Phone" form above this height-to-width ratio, else "iPad"; pose guides
    // smaller above the other.
    static constexpr float PHONE_FORM_ASPECT_RATIO = 1.6f;
    static constexpr float SMALL_POSE_GUIDE_ASPECT_RATIO = 1.61f;
    static constexpr float SMALL_POSE_GUIDE_SCALE = 0.8f;
    static constexpr float UNSELECTED_POSE_ALPHA = 0.1f;
    static constexpr float SAVED_POPUP_SECONDS = 3;
    static constexpr int POSE_GUIDE_COUNT = 3;

    // The first to wake.
    static inline engine::Ref<UIManager> Instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> toCapturePanel;
    engine::Ref<engine::GameObject> capturedPreviewPanel;
    engine::Ref<engine::Button> exitButton;

    // Found by name when it wakes.
    engine::Ref<engine::GameObject> previewButtonsPanel;
    engine::Ref<engine::GameObject> savedPanel;
    engine::Ref<engine::GameObject> stickerImage;
    engine::Ref<engine::GameObject> loadedFilterParent;
    engine::Ref<engine::RawImage> previewImage;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> previewCloseButton;
    std::vector<engine::Ref<engine::Button>> filterButtons;
    std::vector<engine::Ref<engine::GameObject>> poseImages;
    engine::Ref<engine::Button> screenshotButton;
    std::vector<engine::Ref<engine::Button>> poseButtons;
    engine::Ref<engine::Button> startButton;

    int selectedPosedId = -1;
    int m_iLastSelectedPoseID = 0;
    MintaloomMemoriesFilter m_eCurrentFilter = MintaloomMemoriesFilter::ZentorEarth;
    engine::Ref<engine::GameObject> loadedFilterObj;
    // The file name of the shutter's picture.
    std::string currModel;

    // Filter button index to filter, and back; -1 for None and anything else.
    static MintaloomMemoriesFilter GetFilterEnumBasedOnFilterId(int a_iFilterId);
    static int GetIndexBasedOnEnum(MintaloomMemoriesFilter a_eFilter);
    // "{filter}-{pose}-{Phone|iPad}".
    static std::string OverlayTemplateName(MintaloomMemoriesFilter a_eFilter, int a_iPoseId);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnGetStartedButtonClick();
    void ShowCaptureUI(bool a_bDoSelectPose);
    void OnPoseButtonClick(int a_iPoseId, bool a_bSavePoseId);
    void OnScreenshotButtonClick();
    void OnFilterButtonClick(int a_iFilterId);
    void OnSaveButtonClick();
    void OnPreviewCloseButtonClick();
    void OnExitButtonClick();

    // Reports of the main manager's screenshots.
    void OnScreenshotCaptured(std::shared_ptr<engine::Texture2D> a_refPicture);
    void OnScreenshotSaved();
    void OnScreenshotFailed(bool a_bWasSave);

private:
    void ShowPreview();
    void HidePreview();
    void SetCameraPreview(bool a_bOn);
    void Wire(const engine::Ref<engine::Button>& a_refButton, std::function<void(UIManager&)> a_call);
    engine::Routine HideSavedPopupAfterDelay();

    engine::RoutineHandle m_savedPopupRoutine;
};

}  // namespace Mintaloom::CaptureMemories
