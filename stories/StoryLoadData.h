#pragma once

#include "core/RecordFields.h"
#include "engine/math/Color.h"
#include "stories/SceneActionDataRef.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// One entry of the story list, in story order. A story's number is its first scene's
// StoryIndex; the list holds the stories numbered from 1.
struct StoryLoadData {
    // Authoring label.
    std::string StoryName;
    // Sent in the stories record.
    int StoryID = 0;
    // False: shown disabled as coming soon, and skipped by every lookup.
    bool IsPlayable = false;
    // Key of the story's statistics record.
    std::string storyPrefName;
    // An entry without one is skipped by every lookup.
    SceneActionDataRef firstSceneActionData;
    // "StoryLoadData/" plus the name, on the loading screen; empty: no icon.
    std::string loadStoryIconName;
    // The loading screen's background while this story loads.
    engine::Color loadFadeInColor = engine::Color::Black();
    // UI-text key of the title, and name of the loading voice-over.
    std::string TextAudioKey;

    static constexpr auto Fields() {
        using R = StoryLoadData;
        return std::tuple{Field("StoryName", &R::StoryName),
                          Field("StoryID", &R::StoryID),
                          Field("IsPlayable", &R::IsPlayable),
                          Field("storyPrefName", &R::storyPrefName),
                          Field("firstSceneActionData", &R::firstSceneActionData),
                          Field("loadStoryIconName", &R::loadStoryIconName),
                          Field("loadFadeInColor", &R::loadFadeInColor),
                          Field("TextAudioKey", &R::TextAudioKey)};
    }
};

}  // namespace Zentor::Dino
