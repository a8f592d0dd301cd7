#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stored text is UTF-8: JSON files cannot hold other bytes, and a writer that replaced them
// would hand back a different text than it was given.
class Utf8Text {
public:
    // Rejects overlong forms, surrogates and values past the last code point.
    static bool IsValid(std::string_view text);
    // Capitals of the Latin (Latin-1 and Extended-A) and Cyrillic letters, whatever the
    // user's locale; every other character, and any byte that is not UTF-8, is kept.
    static std::string ToUpper(std::string_view text);
    // Malformed sequences are skipped a byte at a time, so broken text still yields the rest.
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(char32_t codePoint, std::string& out);

private:
    // The length of the well-formed sequence at `at` with its code point, or 0.
    static std::size_t Next(std::string_view text, std::size_t at, char32_t& codePoint);
};

}  // namespace engine
