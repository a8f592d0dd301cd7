/*
 * Numbers the kinds of story interaction and pairs each with a text name in the engine's EnumNames
 * table.
 */
#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// The kind an interaction handler reports with its result; CLEAR is one piece of a
// swipe-clear object.
enum class InteractionType : int {
    // The numbers are written out, so moving a line leaves each kind's value as it was.
    DRAG = 0,
    CLICK = 1,
    ROTATE = 2,
    CLEAR = 3,
    SWIPE = 4,
    DRAW_PATH = 5,
    MOVE = 6,
    RUN_AND_JUMP = 7,
    DRAG_MULTIPLE = 8,
    CUT = 9
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::InteractionType> {
    // Each text repeats its enumerator's spelling. The pairs are written by hand and neither list
    // is derived from the other, so a kind added to the enum needs a pair here too.
    static constexpr std::pair<const char*, Zentor::Dino::InteractionType> values[] = {
        {"DRAG", Zentor::Dino::InteractionType::DRAG},
        {"CLICK", Zentor::Dino::InteractionType::CLICK},
        {"ROTATE", Zentor::Dino::InteractionType::ROTATE},
        {"CLEAR", Zentor::Dino::InteractionType::CLEAR},
        {"SWIPE", Zentor::Dino::InteractionType::SWIPE},
        {"DRAW_PATH", Zentor::Dino::InteractionType::DRAW_PATH},
        {"MOVE", Zentor::Dino::InteractionType::MOVE},
        {"RUN_AND_JUMP", Zentor::Dino::InteractionType::RUN_AND_JUMP},
        {"DRAG_MULTIPLE", Zentor::Dino::InteractionType::DRAG_MULTIPLE},
        {"CUT", Zentor::Dino::InteractionType::CUT}
    };
};
}  // namespace engine
