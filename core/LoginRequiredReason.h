#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// The feature that asked for a logged-in user.
enum class LoginRequiredReason : int {
    None = -1,
    DinoCatalogue = 0,
    DinoStories = 1,
    ARKitMode = 2
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::LoginRequiredReason> {
    static constexpr std::pair<const char*, Zentor::Dino::LoginRequiredReason> values[] = {
        {"None", Zentor::Dino::LoginRequiredReason::None},
        {"DinoCatalogue", Zentor::Dino::LoginRequiredReason::DinoCatalogue},
        {"DinoStories", Zentor::Dino::LoginRequiredReason::DinoStories},
        {"ARKitMode", Zentor::Dino::LoginRequiredReason::ARKitMode}
    };
};
}  // namespace engine

