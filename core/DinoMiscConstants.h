#pragma once

#include <string>

namespace Zentor::Dino {

// Screen-template names, scene names and unit ratios shared by the app. Names with a phone
// and a tablet form are chosen from the screen's width-to-height ratio each time they are read.
class DinoMiscConstants {
public:
    static std::string DINO_PARENTAL_UI_TEMPLATE_NAME();
    static std::string DINO_AR_STAR_TEMPLATE_NAME();
    static std::string DINO_AR_TOP_UI_TEMPLATE_NAME();
    static std::string DINO_LOGIN_TEMPLATE_NAME();
    static std::string LOGIN_REQUIRED_TEMPLATE_NAME();
    static std::string HOMESCREEN_HOLIDAYS_THEME_UI();
    // The plane-AR form when the device supports plane AR.
    static std::string HOMESCREEN_UI_TEMPLATE_NAME();

    static inline const std::string DINO_GRADE_SELECTION_TEMPLATE_NAME = "dino-grade-selection-ui";
    static inline const std::string DINO_LANGUAGE_SELECTION_TEMPLATE_NAME = "dino-language-selection-ui";
    static inline const std::string DINO_SYNC_TEMPLATE_NAME = "dino-sync-ui";
    static inline const std::string DINO_FEEDBACK_TEMPLATE_NAME = "dino-feedback-popup-ui";
    static inline const std::string DINO_RATING_TEMPLATE_NAME = "dino-rating-popup-ui";
    static inline const std::string DINO_JUNGLE_OVERLAY_TEMPLATE_NAME = "dino-jungle-ar-overlay";
    static inline const std::string DINO_CLOCK_OVERLAY_TEMPLATE_NAME = "dino-clock-ar-overlay";
    static inline const std::string DINO_CLOUD_OVERLAY_TEMPLATE_NAME = "dino-cloud-ar-overlay";
    static inline const std::string DINO_AR_DINO_TO_FIND_TEMPLATE_NAME = "dino-ar-dino-to-find-ui";
    static inline const std::string DINO_GLOBE_CHECK_TEMPLATE_NAME = "dino-globe-check";
    static inline const std::string ScreenshotPreviewTemplateName = "ScreenshotPreview";
    static inline const std::string DINO_CAMERA_PERMISSION_DENIED_TEMPLATE_NAME = "dino-camera-permission-denied-ui";
    static inline const std::string INTERNET_NEEDED_TO_PLAY_POPUP_TEMPLATE_NAME = "internet-needed-popup";

    // Integer preference with the stored globe type; present once the globe check was done.
    static inline const std::string WhichMarkerToUsePrefKey = "DinoOldOrNewGlobe";
    static inline const std::string DINO_HOMESCREEN_SCENE_NAME = "DinoHomescreen";
    static inline const std::string DINO_CAMERA_PERMISSION_SCENE_NAME = "DinoCameraPermission";

    // Feet per metre and kilograms per pound.
    static constexpr float MeterToFeetRatio = 3.2808f;
    static constexpr float LBStoKGsRatio = 0.45359236f;
};

}  // namespace Zentor::Dino
