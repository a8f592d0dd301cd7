#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A shader known by name. Headless, a shader draws nothing; what matters is whether it is
// found and whether it is supported, and, for pictures of the screen, the float property
// that greys what it draws (0 the picture itself, 1 all grey). Besides the built-in names, a
// shader is found from the resource "Shaders/<name>"
// (".shader.json": { "name": "...", "supported": true, "greyAmount": "_Property" }).
class Shader : public Asset {
public:
    bool IsSupported() const { return m_supported; }
    void SetSupported(bool supported) { m_supported = supported; }
    // Empty when the shader draws pictures in their own colours.
    const std::string& GreyAmountProperty() const { return m_greyAmount; }
    void SetGreyAmountProperty(std::string property) { m_greyAmount = std::move(property); }

    // Null when no shader of that name exists.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces a shader (tests, platforms that lack one).
    static std::shared_ptr<Shader> Register(const std::string& name, bool supported = true);
    // The shader a material gets when its file names none.
    static const char* DefaultName() { return "Standard"; }

    static std::vector<std::string> ResourceExtensions() { return {".shader.json"}; }
    static std::shared_ptr<Shader> FromResource(const std::string& path, const std::string& bytes, std::string& error);

private:
    bool m_supported = true;
    std::string m_greyAmount;
};

}  // namespace engine
