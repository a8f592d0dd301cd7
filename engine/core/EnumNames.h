#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Names an enum's values, for templates (which may then write "Horizontal" instead of 1)
// and for messages:
//   template <> struct EnumNames<DragDirection> {
//       static constexpr std::pair<const char*, DragDirection> values[] = {{"BOTH", DragDirection::BOTH}, ...};
//   };
// Without it an enum is read from its integer only.
template <class E>
struct EnumNames {};

template <class E>
concept HasEnumNames = requires { EnumNames<E>::values; };

// The value's name as written; a value without a name reads as its number.
template <HasEnumNames E>
std::string EnumToString(E value) {
    for (const auto& [name, e] : EnumNames<E>::values) {
        if (e == value) return name;
    }
    return std::to_string(static_cast<long long>(value));
}

// Exact, case-sensitive name.
template <HasEnumNames E>
bool EnumTryParse(std::string_view text, E& out) {
    for (const auto& [name, e] : EnumNames<E>::values) {
        if (text == name) {
            out = e;
            return true;
        }
    }
    return false;
}

}  // namespace engine
