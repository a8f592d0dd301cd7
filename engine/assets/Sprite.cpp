/*
 * Makes sprites from plain sizes or from resource bytes. The content decides how the bytes are
 * read, not the path: a PNG signature means a picture, and anything else must parse as a JSON
 * object. A PNG sprite takes its size from the header at once and keeps the encoded bytes until
 * its picture is first asked for. A JSON sprite starts from the defaults set at creation, and each
 * optional key then replaces one of them.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Texture2D.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::json;

bool IsPng(const std::string& bytes) { return bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

// Demands exactly count numbers. A failure midway leaves out partly written, so callers must not
// use it after false.
bool ReadNumbers(const Json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        // A JSON number is read as a double, so 1e39 parses well but does not fit a float; testing
        // after the conversion refuses it.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

bool ReadPositive(const Json& doc, const char* key, float& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out) && out > 0;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetName(std::move(name));
    // The comparison is false for NaN as well, so a bad size becomes 0 like a negative one.
    sprite->m_width = width > 0 ? width : 0;
    sprite->m_height = height > 0 ? height : 0;
    sprite->m_pivot = pivot;
    // Has to follow the size, because GetRect() reads it: 256 by 128 gives (0, 0, 256, 128).
    sprite->m_textureRect = sprite->GetRect();
    return sprite;
}

std::shared_ptr<const Texture2D> Sprite::Texture() const {
    if (m_texture == nullptr && !m_png.empty()) {
        auto picture = std::make_shared<Texture2D>();
        if (picture->LoadImage(m_png)) {
            // The name is taken at decode time; renaming the sprite later does not rename the
            // picture.
            picture->SetName(Name());
            m_texture = std::move(picture);
        }
        // Dropped whether or not decoding worked, so a broken picture is tried once and gives null
        // from then on.
        m_png.clear();
    }
    return m_texture;
}

void Sprite::SetTexture(std::shared_ptr<const Texture2D> texture) {
    // Without this, setting a null texture on a PNG sprite would let the next Texture() call
    // decode the old picture again.
    m_png.clear();
    m_texture = std::move(texture);
}

std::shared_ptr<Sprite> Sprite::FromResource(const std::string& /*path*/, const std::string& bytes,
                                             std::string& error) {
    if (IsPng(bytes)) {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The decoder takes an int length, so the size is tested before the cast. Only the header
        // is read here; damaged pixel data shows up later, as a null Texture().
        if (bytes.size() > static_cast<size_t>(INT_MAX) ||
            stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                  &width, &height, &channels) == 0) {
            error = "unreadable PNG";
            return nullptr;
        }
        auto sprite = Create("", static_cast<float>(width), static_cast<float>(height));
        sprite->m_png = bytes;
        return sprite;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    Json doc = Json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "a sprite is a PNG or a JSON object";
        return nullptr;
    }
    float width = 0;
    float height = 0;
    if (!ReadPositive(doc, "width", width) || !ReadPositive(doc, "height", height)) {
        error = "a sprite needs a positive \"width\" and \"height\"";
        return nullptr;
    }
    auto sprite = Create("", width, height);
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string()) {
            error = "\"name\" must be a string";
            return nullptr;
        }
        sprite->SetName(it->get<std::string>());
    }
    // Shared by the keys below; each one uses it only after its own read has filled every element
    // it needs.
    float numbers[4] = {};
    if (auto it = doc.find("pivot"); it != doc.end()) {
        if (!ReadNumbers(*it, numbers, 2)) {
            error = "\"pivot\" must be [x, y]";
            return nullptr;
        }
        sprite->m_pivot = {numbers[0], numbers[1]};
    }
    if (auto it = doc.find("border"); it != doc.end()) {
        if (!ReadNumbers(*it, numbers, 4)) {
            error = "\"border\" must be [left, bottom, right, top]";
            return nullptr;
        }
        sprite->m_border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (auto it = doc.find("textureRect"); it != doc.end()) {
        if (!ReadNumbers(*it, numbers, 4) || numbers[2] < 0 || numbers[3] < 0) {
            error = "\"textureRect\" must be [x, y, width, height]";
            return nullptr;
        }
        sprite->m_textureRect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
        if (!ReadPositive(doc, "pixelsPerUnit", sprite->m_pixelsPerUnit)) {
            error = "\"pixelsPerUnit\" must be positive";
            return nullptr;
        }
    }
    return sprite;
}

}  // namespace engine
