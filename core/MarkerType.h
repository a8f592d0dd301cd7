#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// Which printed globe the child owns; 0 (no name) while the globe check has not stored one.
enum class MarkerType : int {
    Old = 1,
    New = 2
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::MarkerType> {
    static constexpr std::pair<const char*, Zentor::Dino::MarkerType> values[] = {
        {"Old", Zentor::Dino::MarkerType::Old},
        {"New", Zentor::Dino::MarkerType::New}
    };
};
}  // namespace engine

