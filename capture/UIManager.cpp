/*
 * Leads the user from the start panel to the capture panel, on to the preview and back. The
 * shutter hides the controls and asks the MainManager for a screenshot; the picture returns
 * through OnScreenshotCaptured and fills the preview, where a filter button lays an overlay over
 * it. Saving takes a second screenshot, of photo and overlay together. The selected pose and the
 * current filter link the steps: both name the overlay template, and the filter also names the
 * saved file and the count. Awake finds the parts by name before Start wires their buttons.
 */
#include "capture/UIManager.h"

#include "capture/CameraCapture.h"
#include "capture/CaptureMemoriesAnalyticsHandler.h"
#include "capture/MainManager.h"
#include "core/DinoAppBrain.h"
#include "core/Helper.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <fmt/format.h>

namespace Mintaloom::CaptureMemories {
namespace {

using F = MintaloomMemoriesFilter;

// Filter buttons in child order.
constexpr F kFilterByButton[] = {F::Kramby, F::Wexli, F::ZentorDinos, F::ZentorEarth};

void ReleaseAssets() {
    if (Zentor::Dino::DinoAppBrain* brain = Zentor::Dino::DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

// Accepts null, so a part absent from the scene is skipped rather than stopping the flow.
void SetShown(engine::GameObject* a_refObject, bool a_bShown) {
    if (a_refObject != nullptr) a_refObject->SetActive(a_bShown);
}

template <class T>
void SetShown(const engine::Ref<T>& a_refPart, bool a_bShown) {
    // Switches the object the component sits on, so a hidden button disappears along with its
    // children.
    if (T* part = a_refPart.Get()) SetShown(part->GetGameObject(), a_bShown);
}

void SetShown(const engine::Ref<engine::GameObject>& a_refObject, bool a_bShown) { SetShown(a_refObject.Get(), a_bShown); }

// Searches all levels below the panel; null when the panel is not set or nothing below it has that
// name.
engine::GameObject* Find(const engine::Ref<engine::GameObject>& a_refPanel, const std::string& a_strName) {
    engine::GameObject* panel = a_refPanel.Get();
    if (panel == nullptr) return nullptr;
    engine::Transform* found = Helper::FindDeepChild(panel->GetTransform(), a_strName);
    return found != nullptr ? found->GetGameObject() : nullptr;
}

template <class T>
engine::Ref<T> FindPart(const engine::Ref<engine::GameObject>& a_refPanel, const std::string& a_strName) {
    // The reference is empty when either the object or the component on it is absent.
    engine::GameObject* object = Find(a_refPanel, a_strName);
    return engine::Ref<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
}

// The buttons of the named object's children, in child order.
std::vector<engine::Ref<engine::Button>> ChildButtons(const engine::Ref<engine::GameObject>& a_refPanel,
                                                      const std::string& a_strName) {
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::GameObject* holder = Find(a_refPanel, a_strName);
    if (holder == nullptr) return buttons;
    for (engine::Transform* child : holder->GetTransform()->Children()) {
        // Every child adds an entry, even one without a button, so an index in the list is always
        // the child's position. Poses and filters are identified by that position.
        buttons.emplace_back(child->GetGameObject()->GetComponent<engine::Button>());
    }
    return buttons;
}

}  // namespace

void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
    type.Field("startPanel", &UIManager::startPanel)
        .Field("toCapturePanel", &UIManager::toCapturePanel)
        .Field("capturedPreviewPanel", &UIManager::capturedPreviewPanel)
        .Field("exitButton", &UIManager::exitButton);
}

F UIManager::GetFilterEnumBasedOnFilterId(int a_iFilterId) {
    // The button's position is not the enum's value: button 2 is ZentorDinos, whose value is 1.
    // Position 4 or above, or a negative one, gives None.
    if (a_iFilterId < 0 || a_iFilterId >= static_cast<int>(std::size(kFilterByButton))) return F::None;
    return kFilterByButton[a_iFilterId];
}

// The reverse lookup: Wexli gives 1 and ZentorEarth 3, while None is not in the table and gives
// -1.
int UIManager::GetIndexBasedOnEnum(F a_eFilter) {
    for (size_t i = 0; i < std::size(kFilterByButton); ++i) {
        if (kFilterByButton[i] == a_eFilter) return static_cast<int>(i);
    }
    return -1;
}

std::string UIManager::OverlayTemplateName(F a_eFilter, int a_iPoseId) {
    // A screen with a ratio of 2.0 uses the phone form, so Kramby with pose 1 gives
    // "Kramby-1-Phone"; a 4:3 screen, about 1.33, gives "Kramby-1-iPad".
    const bool phone = Helper::GetAspectRatio(engine::ScreenOrientation::Portrait) > PHONE_FORM_ASPECT_RATIO;
    return fmt::format("{0}-{1}-{2}", engine::EnumToString(a_eFilter), a_iPoseId, phone ? "Phone" : "iPad");
}

void UIManager::Awake() {
    if (!Instance.IsAlive()) Instance = engine::Ref<UIManager>(this);
    // The names below are a contract with the scene: an object renamed there is no longer found,
    // and its reference stays empty.
    previewButtonsPanel = engine::Ref<engine::GameObject>(Find(capturedPreviewPanel, "PreviewButtonsPanel"));
    savedPanel = engine::Ref<engine::GameObject>(Find(capturedPreviewPanel, "SavedPopup"));
    stickerImage = engine::Ref<engine::GameObject>(Find(capturedPreviewPanel, "StickerImage"));
    SetShown(stickerImage, false);
    loadedFilterParent = engine::Ref<engine::GameObject>(Find(capturedPreviewPanel, "FilterObjParent"));
    previewImage = FindPart<engine::RawImage>(capturedPreviewPanel, "PreviewRawImage");
    saveButton = FindPart<engine::Button>(capturedPreviewPanel, "SaveButton");
    previewCloseButton = FindPart<engine::Button>(capturedPreviewPanel, "CloseButton");
    filterButtons = ChildButtons(capturedPreviewPanel, "FilterButtonPanel");
    // A ratio of 2.0 shrinks the guides to 0.8 of their size; at about 1.33 they keep scale 1.
    const float guideScale =
        Helper::GetAspectRatio(engine::ScreenOrientation::Portrait) > SMALL_POSE_GUIDE_ASPECT_RATIO ? SMALL_POSE_GUIDE_SCALE : 1;
    poseImages.clear();
    for (int i = 0; i < POSE_GUIDE_COUNT; ++i) {
        engine::GameObject* guide = Find(toCapturePanel, "PoseImage-" + std::to_string(i));
        if (guide != nullptr) guide->GetTransform()->SetLocalScale({guideScale, guideScale, guideScale});
        // An absent guide still takes its place in the list, so index i always means
        // "PoseImage-i".
        poseImages.emplace_back(guide);
    }
    screenshotButton = FindPart<engine::Button>(toCapturePanel, "ScreenshotButton");
    poseButtons = ChildButtons(toCapturePanel, "PosesButtonPanel");
    startButton = FindPart<engine::Button>(startPanel, "GetStartedButton");
}

void UIManager::Start() {
    Wire(exitButton, [](UIManager& ui) { ui.OnExitButtonClick(); });
    Wire(startButton, [](UIManager& ui) { ui.OnGetStartedButtonClick(); });
    Wire(screenshotButton, [](UIManager& ui) { ui.OnScreenshotButtonClick(); });
    Wire(previewCloseButton, [](UIManager& ui) { ui.OnPreviewCloseButtonClick(); });
    Wire(saveButton, [](UIManager& ui) { ui.OnSaveButtonClick(); });
    for (size_t i = 0; i < poseButtons.size(); ++i) {
        // The index is copied into the listener when it is wired, so each button keeps its own
        // pose number. The true makes a click the pose to return to.
        Wire(poseButtons[i], [pose = static_cast<int>(i)](UIManager& ui) { ui.OnPoseButtonClick(pose, true); });
    }
    for (size_t i = 0; i < filterButtons.size(); ++i) {
        Wire(filterButtons[i], [filter = static_cast<int>(i)](UIManager& ui) { ui.OnFilterButtonClick(filter); });
    }
    SetShown(startPanel, true);
    // -1 fades every pose button and hides every guide. It is not remembered, so
    // m_iLastSelectedPoseID stays 0 and the first visit to the capture panel selects pose 0.
    OnPoseButtonClick(-1, false);
    HidePreview();
}

void UIManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// The manager owns its listeners: a click after it is gone does nothing.
void UIManager::Wire(const engine::Ref<engine::Button>& a_refButton, std::function<void(UIManager&)> a_call) {
    engine::Button* button = a_refButton.Get();
    if (button == nullptr) return;
    button->OnClick().AddListener(this, [this, call = std::move(a_call)] { call(*this); });
}

void UIManager::OnGetStartedButtonClick() {
    SetShown(startPanel, false);
    // False because the next line selects the pose in any case.
    ShowCaptureUI(false);
    OnPoseButtonClick(m_iLastSelectedPoseID, true);
}

void UIManager::ShowCaptureUI(bool a_bDoSelectPose) {
    ReleaseAssets();
    SetShown(exitButton, true);
    SetShown(toCapturePanel, true);
    // The camera was stopped when the last picture arrived, so it is started again on each return.
    SetCameraPreview(true);
    for (const auto& guide : poseImages) SetShown(guide, false);
    if (a_bDoSelectPose) OnPoseButtonClick(m_iLastSelectedPoseID, true);
}

void UIManager::OnPoseButtonClick(int a_iPoseId, bool a_bSavePoseId) {
    if (a_bSavePoseId) m_iLastSelectedPoseID = a_iPoseId;
    for (size_t i = 0; i < poseButtons.size(); ++i) {
        engine::Button* button = poseButtons[i].Get();
        engine::Image* picture = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
        if (picture == nullptr) continue;
        engine::Color colour = picture->GetColor();
        // The chosen pose's button is opaque and the others drop to 0.1; with -1 none matches and
        // all are faded.
        colour.a = static_cast<int>(i) == a_iPoseId ? 1 : UNSELECTED_POSE_ALPHA;
        picture->SetColor(colour);
    }
    for (const auto& guide : poseImages) SetShown(guide, false);
    // There can be more buttons than guides: with three guides, pose 3 highlights its button and
    // logs a warning but shows no guide.
    if (a_iPoseId >= static_cast<int>(poseImages.size())) {
        engine::Debug::LogWarning(fmt::format("WWWWWWWWWW :: [OnPoseButtonClick] : No pose guide {0}", a_iPoseId));
    } else if (a_iPoseId >= 0) {
        SetShown(poseImages[static_cast<size_t>(a_iPoseId)], true);
    }
    // Kept even without a guide, since the overlay's name is built from it.
    selectedPosedId = a_iPoseId;
}

void UIManager::OnScreenshotButtonClick() {
    MainManager* main = MainManager::Instance.Get();
    // Leaves before anything is hidden, because without a request no report would come to show the
    // controls again.
    if (main == nullptr) return;
    // The screenshot covers the whole screen, so the controls must be off it first. The camera
    // keeps running as the subject of the picture.
    SetShown(exitButton, false);
    SetShown(toCapturePanel, false);
    main->TakeScreenshot(currModel);
}

void UIManager::OnScreenshotCaptured(std::shared_ptr<engine::Texture2D> a_refPicture) {
    if (CaptureMemoriesAnalyticsHandler* analytics = CaptureMemoriesAnalyticsHandler::Instance.Get()) {
        analytics->OnImageCaptured();
    }
    SetShown(exitButton, true);
    // The still picture replaces the live view; closing the preview starts the camera again.
    SetCameraPreview(false);
    if (engine::RawImage* preview = previewImage.Get()) preview->SetTexture(std::move(a_refPicture));
    ShowPreview();
}

void UIManager::ShowPreview() {
    ReleaseAssets();
    SetShown(savedPanel, false);
    const MainManager* main = MainManager::Instance.Get();
    const int preselected = GetIndexBasedOnEnum(main != nullptr ? main->CurrentGame() : F::None);
    // Runs before the panel is shown, so the preview opens with this app's own overlay in place.
    // With None, or without a MainManager, no filter is chosen in advance.
    if (preselected >= 0) OnFilterButtonClick(preselected);
    SetShown(previewButtonsPanel, true);
    SetShown(stickerImage, false);
    SetShown(capturedPreviewPanel, true);
}

void UIManager::HidePreview() {
    ReleaseAssets();
    SetShown(capturedPreviewPanel, false);
    // The overlay belongs to one photo; left alone, it would still lie over the next one.
    if (engine::GameObject* overlay = loadedFilterObj.Get()) engine::Destroy(overlay);
    loadedFilterObj.Reset();
}

void UIManager::OnFilterButtonClick(int a_iFilterId) {
    ReleaseAssets();
    if (a_iFilterId < 0) return;
    m_eCurrentFilter = GetFilterEnumBasedOnFilterId(a_iFilterId);
    const std::string name = OverlayTemplateName(m_eCurrentFilter, selectedPosedId);
    std::shared_ptr<engine::TemplateAsset> overlay = engine::Resources::Load<engine::TemplateAsset>(name);
    // Checked before the old overlay is destroyed, so an absent template leaves the preview as it
    // was.
    if (overlay == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [OnFilterButtonClick] : Filter not found : " + name);
        return;
    }
    // One overlay at a time: the earlier one goes before the new one is created under the same
    // parent.
    if (engine::GameObject* shown = loadedFilterObj.Get()) engine::Destroy(shown);
    engine::GameObject* parent = loadedFilterParent.Get();
    engine::Transform* under = parent != nullptr ? parent->GetTransform() : nullptr;
    loadedFilterObj = engine::Ref<engine::GameObject>(engine::Instantiate(overlay, under));
}

void UIManager::OnSaveButtonClick() {
    MainManager* main = MainManager::Instance.Get();
    if (main == nullptr) return;
    SetShown(exitButton, false);
    // Only the buttons are hidden. The preview panel stays, so the screenshot holds the photo with
    // its overlay, and the file is named after the filter, such as "Wexli".
    SetShown(previewButtonsPanel, false);
    main->SaveScreenshot(engine::EnumToString(m_eCurrentFilter));
}

void UIManager::OnScreenshotSaved() {
    ReleaseAssets();
    if (CaptureMemoriesAnalyticsHandler* analytics = CaptureMemoriesAnalyticsHandler::Instance.Get()) {
        // Counted here and not on the click, so a save that fails adds nothing.
        analytics->OnImageSaved(m_eCurrentFilter);
    }
    SetShown(exitButton, true);
    SetShown(previewButtonsPanel, true);
    SetShown(savedPanel, true);
    // Restarts the popup's time. With a second save 2 seconds after the first, the old routine
    // would otherwise hide the new popup after 1 second instead of 3.
    StopCoroutine(m_savedPopupRoutine);
    m_savedPopupRoutine = StartCoroutine(HideSavedPopupAfterDelay());
}

// Nothing is counted; the screen the child was on comes back as it was.
void UIManager::OnScreenshotFailed(bool a_bWasSave) {
    SetShown(exitButton, true);
    // A failed save returns to the preview's buttons and a failed shutter to the capture panel,
    // matching what each click had hidden.
    SetShown(a_bWasSave ? previewButtonsPanel : toCapturePanel, true);
}

engine::Routine UIManager::HideSavedPopupAfterDelay() {
    co_await engine::WaitForSeconds(SAVED_POPUP_SECONDS);
    SetShown(savedPanel, false);
}

void UIManager::OnPreviewCloseButtonClick() {
    HidePreview();
    // True because ShowCaptureUI hides all the guides, and the last chosen pose has to be selected
    // again.
    ShowCaptureUI(true);
}

void UIManager::OnExitButtonClick() {
    if (MainManager* main = MainManager::Instance.Get()) main->ExitScene();
}

void UIManager::SetCameraPreview(bool a_bOn) {
    MainManager* main = MainManager::Instance.Get();
    // Null when there is no MainManager or its camera is not set; the panels then work without a
    // live view.
    CameraCapture* camera = main != nullptr ? main->cameraCapture.Get() : nullptr;
    if (camera != nullptr) camera->StartCamCapture(a_bOn);
}

}  // namespace Mintaloom::CaptureMemories
