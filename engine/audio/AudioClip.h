#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as the headless engine knows it: a name (spaces allowed, "Dino Click") and a
// length in seconds. Playback is simulated, so no samples are kept.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    float Length() const { return m_length; }

    // Resource form, "<path>.clip.json": { "name": "Dino Click", "length": 0.42 }. The name
    // defaults to the file's base name; the length must be a finite number >= 0.
    static std::vector<std::string> ResourceExtensions() { return {".clip.json"}; }
    static std::shared_ptr<AudioClip> FromResource(const std::string& path, const std::string& bytes,
                                                   std::string& error);

private:
    float m_length = 0;
};

}  // namespace engine
