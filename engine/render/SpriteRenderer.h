#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite in the world: its size in units is its pixel size over its pixels per unit,
// placed by its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    std::shared_ptr<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // Flat in z; empty without a sprite. Flipping mirrors the pivot.
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
