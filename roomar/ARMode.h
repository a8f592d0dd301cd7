#pragma once

#include "core/EnumText.h"

#include <utility>

namespace ARKitMode {

// The room-AR tab modes; Intro, GroundMapping and DinoSelect are never opened.
enum class ARMode : int {
    None = -1,
    Intro = 0,
    GroundMapping = 1,
    DinoSelect = 2,
    FreeWalk = 3,
    Height = 4,
    Length = 5,
    Diet = 6,
    Compare = 7
};

}  // namespace ARKitMode

namespace engine {
// Logs name the modes; templates may name them too.
template <>
struct EnumNames<ARKitMode::ARMode> {
    static constexpr std::pair<const char*, ARKitMode::ARMode> values[] = {
        {"None", ARKitMode::ARMode::None},
        {"Intro", ARKitMode::ARMode::Intro},
        {"GroundMapping", ARKitMode::ARMode::GroundMapping},
        {"DinoSelect", ARKitMode::ARMode::DinoSelect},
        {"FreeWalk", ARKitMode::ARMode::FreeWalk},
        {"Height", ARKitMode::ARMode::Height},
        {"Length", ARKitMode::ARMode::Length},
        {"Diet", ARKitMode::ARMode::Diet},
        {"Compare", ARKitMode::ARMode::Compare}
    };
};
}  // namespace engine
