#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// The axes a drag object may move along.
enum class DragDirection : int {
    BOTH = 0,
    HORIZONTAL = 1,
    VERTICAL = 2
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::DragDirection> {
    static constexpr std::pair<const char*, Zentor::Dino::DragDirection> values[] = {
        {"BOTH", Zentor::Dino::DragDirection::BOTH},
        {"HORIZONTAL", Zentor::Dino::DragDirection::HORIZONTAL},
        {"VERTICAL", Zentor::Dino::DragDirection::VERTICAL}
    };
};
}  // namespace engine
