#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// Where the close-up is: setting up the dinosaur, or in one of its three guided modes.
enum class DinoLMStates : int {
    None = -1,
    Setup = 0,
    MODE_01 = 1,
    MODE_02 = 2,
    MODE_03 = 3
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::DinoLMStates> {
    static constexpr std::pair<const char*, Zentor::Dino::DinoLMStates> values[] = {
        {"None", Zentor::Dino::DinoLMStates::None},
        {"Setup", Zentor::Dino::DinoLMStates::Setup},
        {"MODE_01", Zentor::Dino::DinoLMStates::MODE_01},
        {"MODE_02", Zentor::Dino::DinoLMStates::MODE_02},
        {"MODE_03", Zentor::Dino::DinoLMStates::MODE_03}
    };
};
}  // namespace engine
