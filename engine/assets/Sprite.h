#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// A picture for UI images and sprite renderers: its size in pixels, the part of its texture
// it occupies, a pivot (0..1 over the rect) and nine-slice borders. A ".png" sprite keeps its
// picture, decoded when first asked for (screenshots and photos draw it); a ".sprite.json"
// describes a size only:
//   { "name": "icon", "width": 256, "height": 128, "pivot": [0.5, 0.5],
//     "border": [left, bottom, right, top], "textureRect": [x, y, width, height], "pixelsPerUnit": 100 }
// where everything but width and height may be left out.
class Sprite : public Asset {
public:
    static std::shared_ptr<Sprite> Create(std::string name, float width, float height,
                                          Vector2 pivot = {0.5f, 0.5f});

    // (0, 0, width, height).
    Rect GetRect() const { return Rect(0, 0, m_width, m_height); }
    Vector2 Size() const { return {m_width, m_height}; }
    // Where it lies in its (packed) texture; the whole rect unless given.
    Rect TextureRect() const { return m_textureRect; }
    void SetTextureRect(const Rect& rect) { m_textureRect = rect; }
    Vector2 Pivot() const { return m_pivot; }
    // Left, bottom, right, top, in pixels.
    Vector4 Border() const { return m_border; }
    void SetBorder(const Vector4& border) { m_border = border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    // The picture the texture rect lies in; null for a sprite without pixels.
    std::shared_ptr<const Texture2D> Texture() const;
    void SetTexture(std::shared_ptr<const Texture2D> texture);

    static std::vector<std::string> ResourceExtensions() { return {".png", ".sprite.json"}; }
    static std::shared_ptr<Sprite> FromResource(const std::string& path, const std::string& bytes, std::string& error);

private:
    float m_width = 0;
    float m_height = 0;
    Rect m_textureRect;
    Vector2 m_pivot{0.5f, 0.5f};
    Vector4 m_border;
    float m_pixelsPerUnit = 100;
    // A PNG's bytes until the picture is first asked for.
    mutable std::string m_png;
    mutable std::shared_ptr<const Texture2D> m_texture;
};

}  // namespace engine
