#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader;
class Texture2D;

// Named shader properties and keywords. Headless, nothing is drawn with them; they are kept
// so code and tests can read back what was written. Copies are independent: a renderer's own
// material is a copy of its shared asset.
class Material : public Asset {
public:
    // A texture property: the name it was given (a resource name, or a frame's name) and,
    // when set from code, the picture itself.
    struct TextureSlot {
        std::string name;
        std::shared_ptr<Texture2D> texture;
    };

    Material() = default;
    explicit Material(std::string shaderName) : m_shader(std::move(shaderName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& ShaderName() const { return m_shader; }
    void SetShaderName(std::string name) { m_shader = std::move(name); }
    // Null when no shader of that name exists.
    std::shared_ptr<Shader> GetShader() const;

    // True when the material has a float, colour, vector or texture of that name.
    bool HasProperty(std::string_view name) const;

    // Unset properties read as 0, transparent black, zero and none.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    // Values are stored as given, not clamped.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    TextureSlot GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    void SetTextureName(std::string_view name, std::string textureName);

    // The main colour, "_Color" (white when unset, as shaders default it).
    Color MainColor() const;
    void SetMainColor(const Color& value) { SetColor("_Color", value); }

    void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.contains(keyword); }
    std::vector<std::string> Keywords() const { return {m_keywords.begin(), m_keywords.end()}; }

    const std::map<std::string, float, std::less<>>& Floats() const { return m_floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return m_colors; }

    // Resource form, "<path>.material.json" (every member optional):
    //   { "name": "Cold Sunset", "shader": "Skybox/6 Sided",
    //     "floats": { "_EffectAmount": 0 }, "colors": { "_Color": [1, 1, 1, 0.5] or "#RRGGBBAA" },
    //     "vectors": { "_Offset": [0, 0, 0, 0] }, "textures": { "_MainTex": "Pictures/sky" },
    //     "keywords": [ "INVERT_MASK" ] }
    // The name defaults to the file's base name, the shader to "Standard".
    static std::vector<std::string> ResourceExtensions() { return {".material.json"}; }
    static std::shared_ptr<Material> FromResource(const std::string& path, const std::string& bytes,
                                                  std::string& error);

private:
    std::string m_shader = "Standard";
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, TextureSlot, std::less<>> m_textures;
    std::set<std::string, std::less<>> m_keywords;
};

}  // namespace engine
