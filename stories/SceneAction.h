#pragma once

#include "core/EnumText.h"

#include <utility>

namespace Zentor::Dino {

// How a story action goes on once its animation and narration have played: by itself, after
// a delay, on the Next button, through the find step on the globe, or through an interaction
// whose results pick the next action.
enum class SceneAction : int {
    AUTO = 0,
    NEXT = 1,
    DELAY = 2,
    AR = 3,
    DRAG = 4,
    CLICK = 5,
    ROTATE = 6,
    SWIPE = 7,
    DRAW_PATH = 8,
    MOVE = 9,
    RUN_AND_JUMP = 10,
    DRAG_MULTIPLE = 11,
    CUT = 12
};

}  // namespace Zentor::Dino

namespace engine {
template <>
struct EnumNames<Zentor::Dino::SceneAction> {
    static constexpr std::pair<const char*, Zentor::Dino::SceneAction> values[] = {
        {"AUTO", Zentor::Dino::SceneAction::AUTO},
        {"NEXT", Zentor::Dino::SceneAction::NEXT},
        {"DELAY", Zentor::Dino::SceneAction::DELAY},
        {"AR", Zentor::Dino::SceneAction::AR},
        {"DRAG", Zentor::Dino::SceneAction::DRAG},
        {"CLICK", Zentor::Dino::SceneAction::CLICK},
        {"ROTATE", Zentor::Dino::SceneAction::ROTATE},
        {"SWIPE", Zentor::Dino::SceneAction::SWIPE},
        {"DRAW_PATH", Zentor::Dino::SceneAction::DRAW_PATH},
        {"MOVE", Zentor::Dino::SceneAction::MOVE},
        {"RUN_AND_JUMP", Zentor::Dino::SceneAction::RUN_AND_JUMP},
        {"DRAG_MULTIPLE", Zentor::Dino::SceneAction::DRAG_MULTIPLE},
        {"CUT", Zentor::Dino::SceneAction::CUT}
    };
};
}  // namespace engine
