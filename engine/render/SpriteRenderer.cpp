/*
 * Registers the sprite's fields and works out its local box anew on each call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", Setter(&SpriteRenderer::SetSprite))
        .Field("color", Setter(&SpriteRenderer::SetColor))
        .Field("flipX", Setter(&SpriteRenderer::SetFlipX))
        .Field("flipY", Setter(&SpriteRenderer::SetFlipY));
}

Bounds SpriteRenderer::LocalBounds() const {
    if (m_sprite == nullptr) return {};
    // A density of zero or less falls back to 100, which keeps the division defined.
    const float ppu = m_sprite->PixelsPerUnit() > 0 ? m_sprite->PixelsPerUnit() : 100.0f;
    const Vector2 size = m_sprite->Size() / ppu;
    Vector2 pivot = m_sprite->Pivot();
    if (m_flipX) pivot.x = 1 - pivot.x;
    if (m_flipY) pivot.y = 1 - pivot.y;
    // A 200x100 sprite at 100 per unit with pivot (0, 0.5) gets size (2, 1) and centre (1, 0);
    // flipX moves the centre to (-1, 0).
    return Bounds({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0}, {size.x, size.y, 0});
}

}  // namespace engine
