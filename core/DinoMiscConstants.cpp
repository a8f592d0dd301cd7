/*
 * Picks template names to suit the device. Every method passes a phone and a tablet name to
 * ByScreen, which chooses by aspect ratio; the home screen also depends on AR support. The names
 * are worked out at each call and not stored.
 */
#include "core/DinoMiscConstants.h"

#include "core/Helper.h"

namespace Zentor::Dino {
namespace {

// Screens 1.6 times as wide as high or wider take the phone layouts.
constexpr float PHONE_ASPECT_RATIO = 1.6f;

std::string ByScreen(const char* phone, const char* tablet) {
    return Helper::GetAspectRatio() >= PHONE_ASPECT_RATIO ? phone : tablet;
}

}  // namespace

std::string DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME() {
    return ByScreen("dino-parental-phone", "dino-parental-ipad");
}

std::string DinoMiscConstants::DINO_AR_STAR_TEMPLATE_NAME() {
    return ByScreen("dino-ar-star-phone", "dino-ar-star-ipad");
}

std::string DinoMiscConstants::DINO_AR_TOP_UI_TEMPLATE_NAME() {
    return ByScreen("dino-ar-top-ui-phone", "dino-ar-top-ui-ipad");
}

std::string DinoMiscConstants::DINO_LOGIN_TEMPLATE_NAME() {
    return ByScreen("dino-login-ui-phone", "dino-login-ui-ipad");
}

std::string DinoMiscConstants::LOGIN_REQUIRED_TEMPLATE_NAME() {
    return ByScreen("login-required-popup-phone", "login-required-popup-ipad");
}

std::string DinoMiscConstants::HOMESCREEN_HOLIDAYS_THEME_UI() {
    return ByScreen("dino-homescreen-holidays-theme-phone", "dino-homescreen-holidays-theme-ipad");
}

std::string DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME() {
    // AR support is tested first and the screen shape second, so four templates must exist for the
    // home screen.
    if (Helper::IsSupportedArKitOrArCore()) {
        return ByScreen("dino-homescreen-ui-phone-arkit", "dino-homescreen-ui-ipad-arkit");
    }
    return ByScreen("dino-homescreen-ui-phone", "dino-homescreen-ui-ipad");
}

}  // namespace Zentor::Dino
