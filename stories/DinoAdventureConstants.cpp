/*
 * Fetches the story mode's texts by key from LanguageManager. Each call looks its text up anew and
 * caches nothing here, so a caller that keeps the string has to ask again after a language change.
 */
#include "stories/DinoAdventureConstants.h"

#include "core/LanguageManager.h"

namespace Zentor::Dino {

std::string DinoAdventureConstants::NextText() { return LanguageManager::GetUIContentFromKey("next_text"); }
std::string DinoAdventureConstants::ARText() { return LanguageManager::GetUIContentFromKey("ar_text"); }
std::string DinoAdventureConstants::ComingSoon() { return LanguageManager::GetUIContentFromKey("coming_soon"); }
std::string DinoAdventureConstants::Completed() { return LanguageManager::GetUIContentFromKey("completed_text"); }
std::string DinoAdventureConstants::StoryExit() { return LanguageManager::GetUIContentFromKey("aud_ds_pop_gameexit"); }
std::string DinoAdventureConstants::StoryExitWithoutPlay() {
    return LanguageManager::GetUIContentFromKey("aud_ds_exitwithoutplay");
}

}  // namespace Zentor::Dino
