#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture2D;

// A texture drawn over its rectangle (camera output, screenshot previews).
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    std::shared_ptr<Texture2D> GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }
    // The part of the texture shown, normalized.
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& rect) { m_uvRect = rect; }

    // Sizes the rectangle to the texture's pixels.
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
