/*
 * Each getter looks its text up by a fixed key at the moment of the call and keeps nothing, so a
 * caller that holds on to the string must ask again after a language change. The keys are literals
 * that have to match the language content exactly, and they can't be derived from the method
 * names, since several lack the "ar_" prefix.
 */
#include "roomar/DinoARKitModeConstants.h"

#include "core/LanguageManager.h"

namespace ARKitMode {

using Zentor::Dino::LanguageManager;

// The same literal also serves as a voice-over name in ARWalkVO, but here it is a text key;
// changing one does not change the other.
std::string DinoARKitModeConstants::ARWalk() { return LanguageManager::GetUIContentFromKey("ar_walk"); }
std::string DinoARKitModeConstants::ARFly() { return LanguageManager::GetUIContentFromKey("ar_fly"); }
std::string DinoARKitModeConstants::ARSwim() { return LanguageManager::GetUIContentFromKey("ar_swim"); }
std::string DinoARKitModeConstants::ARHeight() { return LanguageManager::GetUIContentFromKey("ar_height"); }
std::string DinoARKitModeConstants::ARSurfaceScan() { return LanguageManager::GetUIContentFromKey("ar_surfacescan"); }
std::string DinoARKitModeConstants::ARKitWarningTitle() {
    return LanguageManager::GetUIContentFromKey("ar_kit_warning_title");
}
std::string DinoARKitModeConstants::ARKitWarningDescription() {
    return LanguageManager::GetUIContentFromKey("ar_kit_warning_description");
}
// The key has no "ar_" prefix, unlike its neighbours.
std::string DinoARKitModeConstants::ARKitDone() { return LanguageManager::GetUIContentFromKey("done_text"); }
std::string DinoARKitModeConstants::ARKitIntroTitle() {
    return LanguageManager::GetUIContentFromKey("ar_kit_intro_title");
}
// The key ends in a plain 2, not 02, as in the food text below.
std::string DinoARKitModeConstants::ARPopup02() { return LanguageManager::GetUIContentFromKey("ar_popup2"); }
std::string DinoARKitModeConstants::ARPopupTooCloseTitle() {
    return LanguageManager::GetUIContentFromKey("ar_popuptooclose_title");
}
std::string DinoARKitModeConstants::ARPopupTooClose() {
    return LanguageManager::GetUIContentFromKey("ar_popuptooclose");
}
// From here to the comparison texts the keys carry no "ar_" prefix.
std::string DinoARKitModeConstants::ARFeedMe() { return LanguageManager::GetUIContentFromKey("feed_me_text"); }
std::string DinoARKitModeConstants::ARMyLength() { return LanguageManager::GetUIContentFromKey("my_length_text"); }
std::string DinoARKitModeConstants::ARMyHeight() { return LanguageManager::GetUIContentFromKey("my_height_text"); }
std::string DinoARKitModeConstants::ARCompare() { return LanguageManager::GetUIContentFromKey("compare_text"); }
std::string DinoARKitModeConstants::ARWatchMeWalk() { return LanguageManager::GetUIContentFromKey("watch_me_walk"); }
std::string DinoARKitModeConstants::ARWatchMeFly() { return LanguageManager::GetUIContentFromKey("watch_me_fly"); }
std::string DinoARKitModeConstants::ARWatchMeSwim() { return LanguageManager::GetUIContentFromKey("watch_me_swim"); }
std::string DinoARKitModeConstants::ARCompareTitle() { return LanguageManager::GetUIContentFromKey("compare_title"); }
std::string DinoARKitModeConstants::ARCompareSubHeader() {
    return LanguageManager::GetUIContentFromKey("compare_subheader");
}
// The first food message has a voice-over name but no text getter in this class.
std::string DinoARKitModeConstants::ARFood02() { return LanguageManager::GetUIContentFromKey("ar_food2"); }

}  // namespace ARKitMode
