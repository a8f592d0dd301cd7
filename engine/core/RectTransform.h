#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A transform laid out as a rectangle inside its parent's rectangle.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& v) { m_anchorMin = v; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& v) { m_anchorMax = v; }
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(const Vector2& v) { m_pivot = v; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const Vector2& v) { m_anchoredPosition = v; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& v) { m_sizeDelta = v; }

    // The rectangle in the parent's local space.
    Rect LocalRect() const;

private:
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
};

}  // namespace engine
