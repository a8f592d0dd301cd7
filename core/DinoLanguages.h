/*
 * Numbers the languages and pairs each value with the name that templates and scenes may use. The
 * number is the stored form, so existing values must keep their meaning: swapping two would turn a
 * saved choice into another language. A new language takes the next free number, 12, and a row in
 * the table.
 */
#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// The twelve languages of texts, fonts and voice-overs; stored as the integer.
enum class DinoLanguages : int {
    English = 0,
    Korean = 1,
    Japanese = 2,
    Dutch = 3,
    Swedish = 4,
    Norwegian = 5,
    Spanish = 6,
    Chinese = 7,
    Danish = 8,
    Russian = 9,
    German = 10,
    French = 11
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::DinoLanguages> {
    // The array's size follows from its rows, and the compiler does not report an enumerator that
    // has none, so the table must be kept in step with the enum by hand.
    static constexpr std::pair<const char*, Zentor::Dino::DinoLanguages> values[] = {
        {"English", Zentor::Dino::DinoLanguages::English},
        {"Korean", Zentor::Dino::DinoLanguages::Korean},
        {"Japanese", Zentor::Dino::DinoLanguages::Japanese},
        {"Dutch", Zentor::Dino::DinoLanguages::Dutch},
        {"Swedish", Zentor::Dino::DinoLanguages::Swedish},
        {"Norwegian", Zentor::Dino::DinoLanguages::Norwegian},
        {"Spanish", Zentor::Dino::DinoLanguages::Spanish},
        {"Chinese", Zentor::Dino::DinoLanguages::Chinese},
        {"Danish", Zentor::Dino::DinoLanguages::Danish},
        {"Russian", Zentor::Dino::DinoLanguages::Russian},
        {"German", Zentor::Dino::DinoLanguages::German},
        {"French", Zentor::Dino::DinoLanguages::French}
    };
};
}  // namespace engine

