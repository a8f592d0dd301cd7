#pragma once

#include <string>
#include <string_view>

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
};

}  // namespace engine
