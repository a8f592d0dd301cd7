#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// One one-shot effect of a story action.
struct ActionSFXData {
    // Seconds after the start of the previous entry (the first: after the action's start), so
    // the delays of a list add up.
    float SFXDelay = 0;
    // A clip of the built-in folder "StorySFXClips"; empty plays nothing.
    std::string SFXFileName;

    static constexpr auto Fields() {
        using R = ActionSFXData;
        return std::tuple{Field("SFXDelay", &R::SFXDelay), Field("SFXFileName", &R::SFXFileName)};
    }
};

}  // namespace Zentor::Dino
