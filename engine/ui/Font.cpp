/*
 * Builds font assets, which carry just a name, either directly or from the bytes of a JSON
 * resource.
 */
#include "engine/ui/Font.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<Font> Font::Create(std::string name) {
    auto font = std::make_shared<Font>();
    font->SetName(std::move(name));
    return font;
}

std::shared_ptr<Font> Font::FromResource(const std::string& /*path*/, const std::string& bytes, std::string& error) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check turns into an error message and a null result.
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "a font is a JSON object";
        return nullptr;
    }
    std::string name;
    // An absent name is allowed and leaves the font's name empty, but a name that is present must
    // be a non-empty string, so null or "" is refused.
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            error = "\"name\" must be a non-empty string";
            return nullptr;
        }
        name = it->get<std::string>();
    }
    return Create(std::move(name));
}

}  // namespace engine
