#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// The app's modes; each but Comparison has a mode state in the base scene.
enum class DinoGameStates : int {
    None = -1,
    Explore = 0,
    LockMode = 1,
    Comparison = 2,
    Homescreen = 3,
    Catalogue = 4,
    DinoStories = 5,
    ARKitMode = 6,
    CaptureMemories = 7,
    GlobeCheck = 8
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::DinoGameStates> {
    static constexpr std::pair<const char*, Zentor::Dino::DinoGameStates> values[] = {
        {"None", Zentor::Dino::DinoGameStates::None},
        {"Explore", Zentor::Dino::DinoGameStates::Explore},
        {"LockMode", Zentor::Dino::DinoGameStates::LockMode},
        {"Comparison", Zentor::Dino::DinoGameStates::Comparison},
        {"Homescreen", Zentor::Dino::DinoGameStates::Homescreen},
        {"Catalogue", Zentor::Dino::DinoGameStates::Catalogue},
        {"DinoStories", Zentor::Dino::DinoGameStates::DinoStories},
        {"ARKitMode", Zentor::Dino::DinoGameStates::ARKitMode},
        {"CaptureMemories", Zentor::Dino::DinoGameStates::CaptureMemories},
        {"GlobeCheck", Zentor::Dino::DinoGameStates::GlobeCheck}
    };
};
}  // namespace engine

