#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::LocalRect() const {
    Rect parentRect;
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) parentRect = parent->LocalRect();
    float minX = parentRect.x + parentRect.width * m_anchorMin.x;
    float maxX = parentRect.x + parentRect.width * m_anchorMax.x;
    float minY = parentRect.y + parentRect.height * m_anchorMin.y;
    float maxY = parentRect.y + parentRect.height * m_anchorMax.y;
    float width = maxX - minX + m_sizeDelta.x;
    float height = maxY - minY + m_sizeDelta.y;
    float anchorX = minX + (maxX - minX) * m_pivot.x;
    float anchorY = minY + (maxY - minY) * m_pivot.y;
    float x = anchorX + m_anchoredPosition.x - width * m_pivot.x;
    float y = anchorY + m_anchoredPosition.y - height * m_pivot.y;
    return Rect{x, y, width, height};
}

}  // namespace engine
