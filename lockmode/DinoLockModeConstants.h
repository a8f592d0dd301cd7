/*
 * Gives the close-up one place for its words and voice-over names, through static methods that
 * need no object. The texts are declared here and fetched by key from LanguageManager at each
 * call, while the voice-over names are literals returned inline. A voice-over name is not a text
 * to show: it has to be resolved to an audio clip before it can be played.
 */
#pragma once

#include <string>

namespace Zentor::Dino {

// The close-up's texts, in the current language, and the names of its helper voice-overs
// (passed to DinoLockModeManager::PlayVOAudio).
class DinoLockModeConstants {
public:
    // These return a fresh string per call, so a reference into one must not outlive the full
    // expression unless the string itself is kept.
    static std::string A_Text();
    static std::string AN_Text();
    static std::string LBS_Text();
    static std::string AboutMe();
    static std::string SayHello();
    static std::string Height();
    static std::string Weight();
    static std::string Length();
    static std::string HowTallIamText();
    static std::string HowLongIamText();
    static std::string HowLongWingsText();
    static std::string WeightTextBear();
    static std::string WeightTextElephant();
    static std::string WeightTextLabrador();
    static std::string WeightTextSchoolBag();
    static std::string WeightTextBread();
    static std::string WeightTextTable();
    static std::string MoreAboutMe();
    static std::string SayMyName();
    static std::string MyFavouriteFood();
    static std::string FunFacts();
    static std::string AllMySecrets();
    static std::string HearMeRoar();
    static std::string RotateSecrets();
    static std::string TapToRoar();
    static std::string WatchMeWalk();
    static std::string WatchMeFly();
    static std::string WatchMeSwim();
    static std::string TapToWalk();
    static std::string TapToFly();
    static std::string TapToSwim();

    // The names don't depend on the language. Free look, for example, picks FlyHelperVO01 for a
    // flyer and hands "lm_fly_helpervo1" to LanguageManager::GetVOAudioClip, which supplies the
    // clip.
    static std::string Mode01HelperVO01() { return "lm_mode1_helpervo1"; }
    static std::string Mode01HelperVO02() { return "lm_mode1_helpervo2"; }
    static std::string Mode01HelperVO03() { return "lm_mode1_helpervo3"; }
    static std::string HeightHelperVO01() { return "lm_height_helpervo1"; }
    static std::string LengthHelperVO01() { return "lm_length_helpervo1"; }
    static std::string LengthHelperVO02() { return "lm_length_helpervo2"; }
    static std::string WeightHelperVO01() { return "lm_weight_helpervo1"; }
    static std::string Mode02HelperVO01() { return "lm_mode2_helpervo1"; }
    static std::string Mode02HelperVO02() { return "lm_mode2_helpervo2"; }
    static std::string PronunciationHelperVO01() { return "lm_pronunciation_helpervo1"; }
    static std::string DietHelperVO01() { return "lm_diet_helpervo1"; }
    static std::string Mode03HelperVO01() { return "lm_mode3_helpervo1"; }
    static std::string FactsHelperVO01() { return "lm_facts_helpervo1"; }
    static std::string RoarHelperVO01() { return "lm_roar_helpervo1"; }
    static std::string WalkHelperVO01() { return "lm_walk_helpervo1"; }
    // The method name has no number, but the value ends in 1 like that of the walk and fly names.
    static std::string SwimHelperVO() { return "lm_swim_helpervo1"; }
    static std::string FlyHelperVO01() { return "lm_fly_helpervo1"; }
};

}  // namespace Zentor::Dino
