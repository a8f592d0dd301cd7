#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A font for texts, known by its name. Loaded from a ".font.json": { "name": "Nunito-Bold SDF" };
// without a name it is named after its file.
class Font : public Asset {
public:
    static std::shared_ptr<Font> Create(std::string name);

    static std::vector<std::string> ResourceExtensions() { return {".font.json"}; }
    static std::shared_ptr<Font> FromResource(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace engine
