#pragma once

#include "stories/StoryStats.h"

#include <string>

namespace Zentor::Dino {

// The stored statistics record of each story, JSON text in a preference.
class DinoStoryStatsData {
public:
    // The record stored under the key; a fresh one (counts 0, StoryName the key) when there
    // is none. A stored text that is not the record's JSON is reported and replaced by a
    // fresh record, which the next save overwrites.
    static StoryStats GetStoryStatData(const std::string& a_strStoryName);
    static void SaveStoryStatData(const std::string& a_strStoryName, const StoryStats& a_refStoryStats);
};

}  // namespace Zentor::Dino
