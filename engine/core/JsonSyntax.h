#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where and why a text is not JSON, for content messages.
class JsonSyntax {
public:
    // "malformed JSON at line 3, column 12: syntax error while parsing object - unexpected
    // ','; expected '}'"; empty when the text parses.
    static std::string Error(std::string_view text);
};

}  // namespace engine
