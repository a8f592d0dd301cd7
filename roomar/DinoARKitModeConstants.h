/*
 * Gives the room AR one place for its text keys and voice-over names, through static methods that
 * need no instance. The text getters are defined in the source file and go through the language
 * lookup, while the voice-over getters return fixed literals inline and never touch it. A
 * voice-over name is therefore the same in every language at this point.
 */
#pragma once

#include <string>

namespace ARKitMode {

// The room AR's texts, by key in the current language (English, else empty, when missing),
// and its voice-over names, which callers hand to ARManager::PlayVOAudio.
class DinoARKitModeConstants {
public:
    // Texts.
    static std::string ARWalk();
    static std::string ARFly();
    static std::string ARSwim();
    // Shares its literal with ARHeightVO, though one is looked up as text and the other is handed
    // on as a clip name.
    static std::string ARHeight();
    static std::string ARSurfaceScan();
    static std::string ARKitWarningTitle();
    static std::string ARKitWarningDescription();
    static std::string ARKitDone();
    static std::string ARKitIntroTitle();
    static std::string ARPopup02();
    static std::string ARPopupTooCloseTitle();
    static std::string ARPopupTooClose();
    static std::string ARFeedMe();
    static std::string ARMyLength();
    static std::string ARMyHeight();
    static std::string ARCompare();
    static std::string ARWatchMeWalk();
    static std::string ARWatchMeFly();
    static std::string ARWatchMeSwim();
    static std::string ARCompareTitle();
    static std::string ARCompareSubHeader();
    static std::string ARFood02();

    // Voice-overs.
    static std::string ARWalkVO() { return "ar_walk"; }
    static std::string ARFlyVO() { return "ar_fly"; }
    static std::string ARSwimVO() { return "ar_swim"; }
    static std::string ARHeightVO() { return "ar_height"; }
    // Length has a voice-over here, while its only text is ARMyLength.
    static std::string ARLengthVO() { return "ar_length"; }
    static std::string ARSurfaceScanVO() { return "ar_surfacescan"; }
    // This popup has no text getter in the class.
    static std::string ARPopup01VO() { return "ar_popup1"; }
    static std::string ARPopup02VO() { return "ar_popup2"; }
    static std::string ARPopupTooCloseVO() { return "ar_popuptooclose"; }
    static std::string ARFood01VO() { return "ar_food1"; }
    static std::string ARFood02VO() { return "ar_food2"; }
    static std::string ARLeftIconVO() { return "ar_lefticon"; }
    static std::string ARRightIcon01VO() { return "ar_righticon1"; }
    static std::string ARRightIcon02VO() { return "ar_righticon2"; }
    static std::string AROutsidePlayAreaVO() { return "ar_outsideplayarea"; }
};

}  // namespace ARKitMode
