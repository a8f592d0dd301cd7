#include "engine/core/JsonSyntax.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonSyntax::Error(std::string_view text) {
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 3,
        // column 12: ..."; the part from "line" on is what a person needs.
        std::string what = e.what();
        size_t at = what.find("line ");
        return "malformed JSON" + (at == std::string::npos ? std::string() : " at " + what.substr(at));
    } catch (const nlohmann::json::exception& e) {
        return std::string("malformed JSON: ") + e.what();
    }
    return "";
}

}  // namespace engine
