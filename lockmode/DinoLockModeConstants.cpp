/*
 * Looks up the close-up's interface texts by fixed keys. Every method is a single call to
 * LanguageManager::GetUIContentFromKey, and the string it gets is returned by value without being
 * stored here. The lookup therefore runs again on each call, so a caller that keeps a string
 * across a language change has to ask again to pick up the new text. The methods share no state of
 * their own and can be called in any order.
 */
#include "lockmode/DinoLockModeConstants.h"

#include "core/LanguageManager.h"

namespace Zentor::Dino {

// The key is spelled out in each method and can't be derived from the method's name: A_Text reads
// "a_text", while AboutMe reads "about_me" without the suffix. Renaming a method leaves its lookup
// intact, but a changed key has to match the language data.
std::string DinoLockModeConstants::A_Text() { return LanguageManager::GetUIContentFromKey("a_text"); }
std::string DinoLockModeConstants::AN_Text() { return LanguageManager::GetUIContentFromKey("an_text"); }
std::string DinoLockModeConstants::LBS_Text() { return LanguageManager::GetUIContentFromKey("lbs_text"); }
std::string DinoLockModeConstants::AboutMe() { return LanguageManager::GetUIContentFromKey("about_me"); }
std::string DinoLockModeConstants::SayHello() { return LanguageManager::GetUIContentFromKey("say_hello"); }
// For the three measures the suffix is only in the key: Height reads "height_text".
std::string DinoLockModeConstants::Height() { return LanguageManager::GetUIContentFromKey("height_text"); }
std::string DinoLockModeConstants::Weight() { return LanguageManager::GetUIContentFromKey("weight_text"); }
std::string DinoLockModeConstants::Length() { return LanguageManager::GetUIContentFromKey("length_text"); }
std::string DinoLockModeConstants::HowTallIamText() { return LanguageManager::GetUIContentFromKey("how_tall_i_am_text"); }
std::string DinoLockModeConstants::HowLongIamText() { return LanguageManager::GetUIContentFromKey("how_long_i_am_text"); }
std::string DinoLockModeConstants::HowLongWingsText() { return LanguageManager::GetUIContentFromKey("how_long_wings_text"); }
// The keys of the weight comparisons put the thing compared first and often in the plural:
// WeightTextBear reads "bears_weight_text", but WeightTextBread reads "bread_weight_text".
std::string DinoLockModeConstants::WeightTextBear() { return LanguageManager::GetUIContentFromKey("bears_weight_text"); }
std::string DinoLockModeConstants::WeightTextElephant() { return LanguageManager::GetUIContentFromKey("elephants_weight_text"); }
std::string DinoLockModeConstants::WeightTextLabrador() { return LanguageManager::GetUIContentFromKey("labradors_weight_text"); }
std::string DinoLockModeConstants::WeightTextSchoolBag() { return LanguageManager::GetUIContentFromKey("schoolbags_weight_text"); }
std::string DinoLockModeConstants::WeightTextBread() { return LanguageManager::GetUIContentFromKey("bread_weight_text"); }
std::string DinoLockModeConstants::WeightTextTable() { return LanguageManager::GetUIContentFromKey("tables_weight_text"); }
std::string DinoLockModeConstants::MoreAboutMe() { return LanguageManager::GetUIContentFromKey("more_about_me"); }
std::string DinoLockModeConstants::SayMyName() { return LanguageManager::GetUIContentFromKey("say_my_name"); }
std::string DinoLockModeConstants::MyFavouriteFood() { return LanguageManager::GetUIContentFromKey("my_favourite_food"); }
std::string DinoLockModeConstants::FunFacts() { return LanguageManager::GetUIContentFromKey("fun_facts_text"); }
std::string DinoLockModeConstants::AllMySecrets() { return LanguageManager::GetUIContentFromKey("all_my_secrets"); }
std::string DinoLockModeConstants::HearMeRoar() { return LanguageManager::GetUIContentFromKey("hear_me_roar"); }
std::string DinoLockModeConstants::RotateSecrets() { return LanguageManager::GetUIContentFromKey("rotate_secrets"); }
std::string DinoLockModeConstants::TapToRoar() { return LanguageManager::GetUIContentFromKey("tap_to_roar_text"); }
std::string DinoLockModeConstants::WatchMeWalk() { return LanguageManager::GetUIContentFromKey("watch_me_walk"); }
std::string DinoLockModeConstants::WatchMeFly() { return LanguageManager::GetUIContentFromKey("watch_me_fly"); }
std::string DinoLockModeConstants::WatchMeSwim() { return LanguageManager::GetUIContentFromKey("watch_me_swim"); }
// The tap prompts have keys ending in "_text", unlike the "watch_me_walk", "watch_me_fly" and
// "watch_me_swim" keys of the titles they go with.
std::string DinoLockModeConstants::TapToWalk() { return LanguageManager::GetUIContentFromKey("tap_to_walk_text"); }
std::string DinoLockModeConstants::TapToFly() { return LanguageManager::GetUIContentFromKey("tap_to_fly_text"); }
std::string DinoLockModeConstants::TapToSwim() { return LanguageManager::GetUIContentFromKey("tap_to_swim_text"); }

}  // namespace Zentor::Dino
