#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "roomar/ARMode.h"
#include "roomar/RoutineSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace ARKitMode {

class ARDinoSelectionSideView;
class ARPopupView;
class TabModeUIView;

// The room AR's screen in "ARKitMain": the title and message lines, the reset, home,
// screenshot and help buttons, the start, help, scan-help and too-close popups with their
// counted voice-overs, the screenshot with its logo and its preview, and the debug overlay
// kept only for the configured debug account.
class ARUIManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARUIManager>& type);

    static inline const std::string START_POPUP_PHONE = "ARStartPopupUIPhone";
    static inline const std::string START_POPUP_TABLET = "ARStartPopupUIiPad";
    static inline const std::string HELP_POPUP_PHONE = "ARHelpPopupUIPhone";
    static inline const std::string HELP_POPUP_TABLET = "ARHelpPopupUIiPad";
    static inline const std::string SCAN_HELP_POPUP = "ARScanHelpPopup";
    static inline const std::string TOO_CLOSE_POPUP = "ToCloseToDinoPopup";
    static inline const std::string SCREENSHOT_PREVIEW = "ScreenshotPreview";
    static inline const std::string POPUP_SOUND = "pop_up_sfx";
    static inline const std::string SCREENSHOT_ALBUM = "Zentor Saurland";
    static inline const std::string SCREENSHOT_PREFIX = "Zentor_";
    static inline const std::string SCAN_HELPER_PREF_KEY = "ARModeHelperAudio1";
    static inline const std::string HELP_HELPER_PREF_KEY = "ARModeHelperAudio2";
    static inline const std::string TOO_CLOSE_HELPER_PREF_KEY = "ARModeHelperTooCloseAudio";
    // The counted voice-overs play while their stored count is at most this.
    static constexpr int HELPER_AUDIO_MAX_COUNT = 9;
    static constexpr float SCAN_START_DELAY = 2;
    // Width over height from which the phone forms of the popups are taken.
    static constexpr float PHONE_ASPECT_RATIO = 1.6f;

    // The first screen manager; a later one removes itself.
    static ARUIManager* Instance();
    // Once-per-run flags of the counted voice-overs; they last for the app run.
    static bool& PlayedHelperAudio1();
    static bool& PlayedHelperAudio2();
    static bool& PlayedHelperTooCloseAudio();
    // Set in the scene.
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::GameObject> screenshotLogoCanvas;
    engine::Ref<engine::GameObject> titleBG;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> screenshotButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<ARDinoSelectionSideView> arDinoSelectionSideView;
    engine::Ref<TabModeUIView> tabModeUIView;
    engine::Ref<engine::GameObject> tabViewsParent;
    engine::Ref<engine::GameObject> popupsParent;
    engine::Ref<engine::GameObject> debugUIParent;
    engine::Ref<engine::GameObject> debugConsole;
    engine::Ref<engine::Text> dinoDistanceVal;
    engine::Ref<engine::Text> scaleTestSliderVal;
    engine::Ref<engine::Slider> scaleSlider;
    engine::Ref<engine::Button> moveInCenterBtn;
    // Whether the compare tab places its target marker and human figure.
    bool showHLCompareModel = false;

    bool isFirstModelLoaded = false;
    engine::Ref<ARPopupView> activePopupView;
    engine::Ref<ARPopupView> arScanHelpPopup;
    engine::Ref<ARPopupView> arTooClosePopup;
    // The placed dinosaur's scale; multiplies its walk speed.
    float ModelScaleFactor = 1;
    // The picture just captured, until the preview has it.
    std::shared_ptr<engine::Texture2D> screenshotPreviewTexture;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Transform* TabViewsParent() const;

    void SetTitleText(const std::string& message, bool doShow);
    void SetMessageText(const std::string& message, bool doShow);
    void SetResetButton(bool doShow);
    void SetScreenshotButton(bool doShow);
    void SetHelpButton(bool doShow);
    void ResetTabButtonsUI();
    void ShowTabMode(float timeToWait);
    void ClickOnARMode(ARMode mode);
    // Places that dinosaur in place of the current one, unless it already is the current one.
    void SelectedNewDino(const std::string& modelName);
    void ModelSelected() {}
    // After every placement.
    void ModelLoaded();
    void LoadTooClosePopup();
    void HideTooClosePopup();
    void SetDinoDistance(float distance);
    void ResetScaleSlider(float value);

    void OnResetBtnClick();
    void OnHomeButtonClick();
    void OnHelpButtonClick();
    void OnScreenshotBtnClick();

private:
    void ResetUI();
    void LoadARStartPopup();
    void LoadARHelpPopup();
    void LoadARScanHelpPopup(bool doShow);
    // The popup template under the popups' parent, and its view.
    ARPopupView* LoadPopup(const std::string& name);
    static const std::string& PhoneOrTablet(const std::string& phone, const std::string& tablet);
    engine::Routine ScanRoutine();

    // The counted voice-overs: their lengths, or 0.
    float PlayARSurfaceScanHelper();
    float PlayHelperAuido2();
    float PlayHelperTooClose();

    void TakeScreenshot();
    void OnScreenshotTaken(int request, std::shared_ptr<engine::Texture2D> picture);
    void ScreenshotSaved(int request, const std::string& path);
    void OnScreenshotFailed(int request, const std::string& reason);
    // Everything the screenshot hid comes back.
    void RestoreAfterScreenshot();
    void EndScreenshotRequest();

    void OnSliderValueChange(float value);
    void RotateDinoToFaceCam();
    static void PlayClick();

    RoutineSlot m_scanRoutine;
    bool m_bDebugConsoleWasShown = false;
    // The screenshot under way (0: none); a press meanwhile is ignored.
    int m_iScreenshotRequest = 0;
    bool m_bScreenshotCaptured = false;
};

}  // namespace ARKitMode
