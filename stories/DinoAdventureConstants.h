/*
 * Gathers text getters and fixed clip names for the story mode in one place, with no instance
 * needed.
 */
#pragma once

#include <string>

namespace Zentor::Dino {

// The story mode's UI texts (in the current language) and clip names.
class DinoAdventureConstants {
public:
    static std::string NextText();
    static std::string ARText();
    static std::string ComingSoon();
    static std::string Completed();
    static std::string StoryExit();
    static std::string StoryExitWithoutPlay();

    // The two exit clip names equal the text keys used by StoryExit and StoryExitWithoutPlay, so
    // renaming one means checking the other.
    static inline const std::string StoryExitVO = "aud_ds_pop_gameexit";
    static inline const std::string StoryExitWithoutPlayVO = "aud_ds_exitwithoutplay";
    static inline const std::string IntroAudioFileName = "aud_ds_intro";
    static inline const std::string DinoAdventureBGMusic = "dino-game-bg-music";
    static inline const std::string DinoStorySelectionBGMusic = "dino-stories-selection-bg-music";
    static inline const std::string DinoStoryNext = "aud_ds_pop_storynext";
};

}  // namespace Zentor::Dino
