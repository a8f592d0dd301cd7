/*
 * Gives login sources a name for text output. The pairs of name and value sit in a specialisation
 * of engine::EnumNames, and ToString searches them in order.
 */
#pragma once

#include <string>
#include <utility>

namespace engine {
template <class E>
struct EnumNames;
}  // namespace engine

namespace Mintaloom {

// Where a login flow was started.
enum class MintaloomLoginSource : int { None = -1, AppSetup = 0, Settings = 1, ToPlayGame = 2 };

}  // namespace Mintaloom

namespace engine {
// Has to follow the enum it lists and precede ToString, which reads it. A new source needs a row
// here to be reported by name.
template <>
struct EnumNames<Mintaloom::MintaloomLoginSource> {
    static constexpr std::pair<const char*, Mintaloom::MintaloomLoginSource> values[] = {
        {"None", Mintaloom::MintaloomLoginSource::None},
        {"AppSetup", Mintaloom::MintaloomLoginSource::AppSetup},
        {"Settings", Mintaloom::MintaloomLoginSource::Settings},
        {"ToPlayGame", Mintaloom::MintaloomLoginSource::ToPlayGame}
    };
};
}  // namespace engine

namespace Mintaloom {

inline std::string ToString(MintaloomLoginSource a_eValue) {
    for (const auto& [name, value] : engine::EnumNames<MintaloomLoginSource>::values) {
        if (value == a_eValue) return name;
    }
    // A value without a row comes out as its number: 3 gives "3".
    return std::to_string(static_cast<int>(a_eValue));
}

}  // namespace Mintaloom
