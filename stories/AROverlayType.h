#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// The overlay shown while the child searches the globe.
enum class AROverlayType : int {
    ClockAROverlay = 0,
    JungleAROverlay = 1
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::AROverlayType> {
    static constexpr std::pair<const char*, Zentor::Dino::AROverlayType> values[] = {
        {"ClockAROverlay", Zentor::Dino::AROverlayType::ClockAROverlay},
        {"JungleAROverlay", Zentor::Dino::AROverlayType::JungleAROverlay}
    };
};
}  // namespace engine
