/*
 * Parses a clip's bytes and checks the members that clip kinds share.
 */
#include "engine/scene/ClipHeader.h"

#include <cmath>

namespace engine {

bool ClipHeader::Parse(const std::string& path, const std::string& bytes, nlohmann::json& json, ClipHeader& out,
                       std::string& error) {
    // The false turns parse exceptions off; malformed text comes back as a discarded value.
    json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. The name stays written even
    // when the length is refused below.
    out.name = path.substr(path.find_last_of('/') + 1);
    if (auto it = json.find("name"); it != json.end()) {
        if (!it->is_string()) {
            error = "'name' must be a string";
            return false;
        }
        out.name = it->get<std::string>();
    }
    auto length = json.find("length");
    if (length == json.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
        length->get<double>() < 0) {
        error = "'length' must be a number of seconds >= 0";
        return false;
    }
    out.length = length->get<float>();
    return true;
}

}  // namespace engine
