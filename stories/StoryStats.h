#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// A story's statistics, stored as JSON text under its preference key.
struct StoryStats {
    // The key it was first made under.
    std::string StoryName;
    int NoOfTimesOpened = 0;
    int NoOfTimesCompleted = 0;
    int NoOfTimesInteractionCompleted = 0;
    int NoOfTimesInteractionSkipped = 0;

    bool operator==(const StoryStats&) const = default;

    static constexpr auto Fields() {
        using R = StoryStats;
        return std::tuple{Field("StoryName", &R::StoryName), Field("NoOfTimesOpened", &R::NoOfTimesOpened),
                          Field("NoOfTimesCompleted", &R::NoOfTimesCompleted),
                          Field("NoOfTimesInteractionCompleted", &R::NoOfTimesInteractionCompleted),
                          Field("NoOfTimesInteractionSkipped", &R::NoOfTimesInteractionSkipped)};
    }
};

}  // namespace Zentor::Dino
