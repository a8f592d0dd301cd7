#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A text resource (".txt" or ".json"), read as UTF-8 with any leading byte-order mark removed.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

    static std::vector<std::string> ResourceExtensions() { return {".txt", ".json"}; }
    static std::shared_ptr<TextAsset> FromResource(const std::string& path, const std::string& bytes, std::string& error);

private:
    std::string m_text;
};

}  // namespace engine
