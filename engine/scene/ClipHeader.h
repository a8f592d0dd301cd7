#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// What the clip resources of sound and animation share: a JSON object with a "name" (the
// file's base name when left out) and a "length" in seconds, a finite number >= 0.
struct ClipHeader {
    std::string name;
    float length = 0;

    // False, with `error` set, when `bytes` is not such an object; otherwise `json` holds it
    // for the members of the clip's own kind.
    static bool Parse(const std::string& path, const std::string& bytes, nlohmann::json& json, ClipHeader& out,
                      std::string& error);
};

}  // namespace engine
