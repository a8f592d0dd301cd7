#pragma once

#include <string_view>

namespace engine {

// Case folding for protocol and data names (schemes, hosts, header and colour names):
// ASCII only, never the user's locale.
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Whether `text` starts with `prefix`, given in lower case, ignoring the case of `text`.
inline bool AsciiStartsWithIgnoreCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (AsciiLower(text[i]) != lowerPrefix[i]) return false;
    }
    return true;
}

}  // namespace engine
