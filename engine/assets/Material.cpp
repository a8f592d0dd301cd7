/*
 * Stores shader properties in separate maps by kind, plus a set of keywords, and fills them from
 * code or from a JSON resource. Getters fall back to a fixed value when a name is absent and never
 * add an entry. Shaders and textures read from a file are kept as names; the shader is looked up
 * when asked for. FromResource is strict: the first bad member ends the load with an error and no
 * material.
 */
#include "engine/assets/Material.h"

#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/TypeRegistry.h"


namespace engine {
namespace {

// `out` must have room for `max` numbers. The size is checked before anything is written, but a
// non-number midway leaves earlier elements already stored, so callers drop the buffer on false.
bool ReadNumbers(const Json& value, float* out, size_t min, size_t max, size_t& count) {
    if (!value.is_array() || value.size() < min || value.size() > max) return false;
    count = 0;
    for (const Json& v : value) {
        if (!v.is_number()) return false;
        out[count++] = v.get<float>();
    }
    return true;
}

bool ReadColor(const Json& value, Color& out) {
    if (value.is_string()) return Color::TryParseHtmlString(value.get_ref<const std::string&>(), out);
    // Alpha starts at 1, so [1, 0, 0] reads as opaque red while a fourth number replaces it.
    float c[4] = {0, 0, 0, 1};
    size_t count = 0;
    if (!ReadNumbers(value, c, 3, 4, count)) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Looked up by name on each call, so a shader registered later under this name is found without
// touching the material.
std::shared_ptr<Shader> Material::GetShader() const { return Shader::Find(m_shader); }

bool Material::HasProperty(std::string_view name) const {
    // The maps are independent: one name may exist in several, and setting it as a float leaves a
    // colour of the same name in place.
    return m_floats.contains(name) || m_colors.contains(name) || m_vectors.contains(name) || m_textures.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it != m_floats.end() ? it->second : 0.0f;
}

// The maps can be searched with a string_view, but a stored key must own its text, hence the
// std::string.
void Material::SetFloat(std::string_view name, float value) { m_floats.insert_or_assign(std::string(name), value); }

Color Material::GetColor(std::string_view name) const {
    auto it = m_colors.find(name);
    return it != m_colors.end() ? it->second : Color::Clear();
}

void Material::SetColor(std::string_view name, const Color& value) {
    m_colors.insert_or_assign(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_vectors.find(name);
    return it != m_vectors.end() ? it->second : Vector4::Zero();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    m_vectors.insert_or_assign(std::string(name), value);
}

Material::TextureSlot Material::GetTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it != m_textures.end() ? it->second : TextureSlot{};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    TextureSlot slot;
    // The name is taken before the pointer is moved away. A null texture still stores an empty
    // slot, so HasProperty() reports true afterwards.
    if (texture != nullptr) slot.name = texture->Name();
    slot.texture = std::move(texture);
    m_textures.insert_or_assign(std::string(name), std::move(slot));
}

void Material::SetTextureName(std::string_view name, std::string textureName) {
    // Replaces the whole slot, so a picture set earlier is released and cannot disagree with the
    // new name.
    m_textures.insert_or_assign(std::string(name), TextureSlot{std::move(textureName), nullptr});
}

// Differs from GetColor("_Color") when unset: white here, transparent black there.
Color Material::MainColor() const {
    auto it = m_colors.find("_Color");
    return it != m_colors.end() ? it->second : Color::White();
}

void Material::DisableKeyword(std::string_view keyword) {
    // Erased through the iterator because lookup accepts a string_view while erasing by key would
    // need a std::string. An absent keyword is ignored.
    if (auto it = m_keywords.find(keyword); it != m_keywords.end()) m_keywords.erase(it);
}

std::shared_ptr<Material> Material::FromResource(const std::string& path, const std::string& bytes,
                                                 std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, tested next, instead of
    // throwing.
    const Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->SetPath(path);
    // Set before the members are read, so a "name" member overrides it wherever it stands in the
    // file.
    material->SetName(BaseName(path));
    // Shared check for the four property sections; it sets the error itself, so callers just
    // return null.
    auto objectOf = [&error](const std::string& key, const Json& value) {
        if (value.is_object()) return true;
        error = "'" + key + "' must be an object";
        return false;
    };
    for (const auto& [key, value] : json.items()) {
        // The type is part of the condition: a "name" or "shader" that is not a string, or
        // "keywords" that is not an array, falls through to the unexpected member error.
        if (key == "name" && value.is_string()) {
            material->SetName(value.get<std::string>());
        } else if (key == "shader" && value.is_string()) {
            material->m_shader = value.get<std::string>();
        } else if (key == "floats") {
            if (!objectOf(key, value)) return nullptr;
            for (const auto& [name, v] : value.items()) {
                if (!v.is_number()) {
                    error = "float '" + name + "' is not a number";
                    return nullptr;
                }
                material->m_floats[name] = v.get<float>();
            }
        } else if (key == "colors") {
            if (!objectOf(key, value)) return nullptr;
            for (const auto& [name, v] : value.items()) {
                Color c;
                if (!ReadColor(v, c)) {
                    error = "colour '" + name + "' is not [r, g, b(, a)] or \"#hex\"";
                    return nullptr;
                }
                material->m_colors[name] = c;
            }
        } else if (key == "vectors") {
            if (!objectOf(key, value)) return nullptr;
            for (const auto& [name, v] : value.items()) {
                // Omitted components stay 0: [2, 3] becomes (2, 3, 0, 0).
                float c[4] = {0, 0, 0, 0};
                size_t count = 0;
                if (!ReadNumbers(v, c, 2, 4, count)) {
                    error = "vector '" + name + "' is not [x, y(, z, w)]";
                    return nullptr;
                }
                material->m_vectors[name] = Vector4(c[0], c[1], c[2], c[3]);
            }
        } else if (key == "textures") {
            if (!objectOf(key, value)) return nullptr;
            for (const auto& [name, v] : value.items()) {
                if (!v.is_string()) {
                    error = "texture '" + name + "' is not a name";
                    return nullptr;
                }
                // Only the name is recorded; no picture is loaded and `texture` stays null.
                material->m_textures[name] = TextureSlot{v.get<std::string>(), nullptr};
            }
        } else if (key == "keywords" && value.is_array()) {
            for (const Json& k : value) {
                if (!k.is_string()) {
                    error = "keywords must be names";
                    return nullptr;
                }
                // Repeated keywords collapse into one, as the set holds unique names.
                material->m_keywords.insert(k.get<std::string>());
            }
        } else {
            error = "unexpected member '" + key + "'";
            return nullptr;
        }
    }
    return material;
}

}  // namespace engine
