#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A drop shadow behind the graphic on its object (kept for content and code; not drawn).
class Shadow : public Component {
public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& color) { m_effectColor = color; }
    Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const Vector2& distance) { m_effectDistance = distance; }
    bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { m_useGraphicAlpha = use; }

protected:
    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

}  // namespace engine
