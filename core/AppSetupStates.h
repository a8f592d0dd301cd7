/*
 * Defines the set-up steps as numbered states and gives each one a text name through a
 * specialization of the engine's name table.
 */
#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// The steps of the set-up sequence; LocationSelection and Profiles have no screen.
enum class AppSetupStates : int {
    // Lies outside the range 0 to 5 of the real steps, so it cannot be mistaken for the first one,
    // which is 0.
    None = -1,
    LanguageSelection = 0,
    LocationSelection = 1,
    Login = 2,
    Profiles = 3,
    SyncBundles = 4,
    GradeSelectionTemporary = 5
};

}  // namespace Zentor::Dino

namespace engine {
// The pairs are written by hand, so a new state needs a row here as well as an enumerator above.
template <>
struct EnumNames<Zentor::Dino::AppSetupStates> {
    static constexpr std::pair<const char*, Zentor::Dino::AppSetupStates> values[] = {
        {"None", Zentor::Dino::AppSetupStates::None},
        {"LanguageSelection", Zentor::Dino::AppSetupStates::LanguageSelection},
        {"LocationSelection", Zentor::Dino::AppSetupStates::LocationSelection},
        {"Login", Zentor::Dino::AppSetupStates::Login},
        {"Profiles", Zentor::Dino::AppSetupStates::Profiles},
        {"SyncBundles", Zentor::Dino::AppSetupStates::SyncBundles},
        {"GradeSelectionTemporary", Zentor::Dino::AppSetupStates::GradeSelectionTemporary}
    };
};
}  // namespace engine

