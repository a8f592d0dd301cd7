#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->m_length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromResource(const std::string& path, const std::string& bytes,
                                                   std::string& error) {
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto it = json.find("name"); it != json.end()) {
        if (!it->is_string()) {
            error = "'name' must be a string";
            return nullptr;
        }
        name = it->get<std::string>();
    }
    auto length = json.find("length");
    if (length == json.end() || !length->is_number()) {
        error = "'length' must be a number of seconds";
        return nullptr;
    }
    double seconds = length->get<double>();
    if (!std::isfinite(seconds) || seconds < 0) {
        error = "'length' must be >= 0";
        return nullptr;
    }
    auto clip = Create(std::move(name), static_cast<float>(seconds));
    clip->SetPath(path);
    return clip;
}

}  // namespace engine
