/*
 * Numbers the story popups and pairs each value with its name for the engine's EnumNames lookup.
 */
#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// The story popups; NONE when none is open.
enum class PopupType : int {
    NONE = 0,
    PAUSE = 1,
    EXIT = 2,
    SKIP = 3,
    START_NEXT = 4
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::PopupType> {
    // A value added to the enum needs its pair here too, or the table has no name for it.
    static constexpr std::pair<const char*, Zentor::Dino::PopupType> values[] = {
        {"NONE", Zentor::Dino::PopupType::NONE},
        {"PAUSE", Zentor::Dino::PopupType::PAUSE},
        {"EXIT", Zentor::Dino::PopupType::EXIT},
        {"SKIP", Zentor::Dino::PopupType::SKIP},
        {"START_NEXT", Zentor::Dino::PopupType::START_NEXT}
    };
};
}  // namespace engine
