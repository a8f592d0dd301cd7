#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// Where a dinosaur lives: picks its close-up environment, foods and walk words.
enum class DinoCategory : int {
    Land = 0,
    Water = 1,
    Air = 2
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::DinoCategory> {
    static constexpr std::pair<const char*, Zentor::Dino::DinoCategory> values[] = {
        {"Land", Zentor::Dino::DinoCategory::Land},
        {"Water", Zentor::Dino::DinoCategory::Water},
        {"Air", Zentor::Dino::DinoCategory::Air}
    };
};
}  // namespace engine

