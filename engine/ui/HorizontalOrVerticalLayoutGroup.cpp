/*
 * Places the active children one after another along a line, horizontal or vertical. Arrange first
 * gathers the children, then measures the whole line, and only then positions each child, because
 * the alignment needs the total length before the first child can be placed. Children keep their
 * own size; their anchors and position are overwritten.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <vector>

namespace engine {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::m_childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::m_childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::m_reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = RectTransform::Of(GetTransform());
    if (self == nullptr) return;
    std::vector<RectTransform*> children;
    for (Transform* child : self->Children()) {
        auto* rect = RectTransform::Of(child);
        if (rect != nullptr && child->GetGameObject()->ActiveSelf()) children.push_back(rect);
    }
    if (m_reverseArrangement) std::reverse(children.begin(), children.end());
    // The space a child takes up in the line: its size, multiplied by its scale only on the axes
    // whose childScale setting is on.
    auto extent = [this](const RectTransform& rect) {
        const Vector2 size = rect.Size();
        const Vector3 scale = rect.LocalScale();
        return Vector2{size.x * (m_childScaleWidth ? scale.x : 1), size.y * (m_childScaleHeight ? scale.y : 1)};
    };
    float line = 0;
    for (const RectTransform* rect : children) line += m_vertical ? extent(*rect).y : extent(*rect).x;
    // There is one gap fewer than there are children. The check for empty matters because size()
    // is unsigned and 0 - 1 would wrap to a huge number.
    if (!children.empty()) line += m_spacing * static_cast<float>(children.size() - 1);

    const Rect area = self->GetRect();
    const float width = area.width - m_padding.left - m_padding.right;
    const float height = area.height - m_padding.top - m_padding.bottom;
    // The alignment's column (left, centre, right) and row (upper, middle, lower), as fractions.
    const float across = static_cast<float>(static_cast<int>(m_childAlignment) % 3) / 2;
    // Value 5 is row 1, column 2, so down is 0.5 and across is 1: middle right.
    const float down = static_cast<float>(static_cast<int>(m_childAlignment) / 3) / 2;
    // Two children 100 wide with spacing 20 make a line of 220. Centred in a width of 300 they
    // start at 40 and 160. A line longer than the space gives a negative start when centred, so it
    // spills over both ends equally.
    float cursor = m_vertical ? (height - line) * down : (width - line) * across;
    for (RectTransform* rect : children) {
        const Vector2 size = extent(*rect);
        const float left = m_vertical ? (width - size.x) * across : cursor;
        const float top = m_vertical ? cursor : (height - size.y) * down;
        const Vector2 pivot = rect->Pivot();
        // Read before the anchors change, since the size of a stretched rectangle depends on them.
        // Once the anchors meet in one point, the size delta is the size itself.
        const Vector2 ownSize = rect->Size();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetSizeDelta(ownSize);
        // The position is that of the pivot, so the pivot's share of the size is added to the left
        // edge. Pivot y counts from the bottom, hence 1 - pivot.y from the top.
        rect->SetAnchoredPosition({m_padding.left + left + pivot.x * size.x, -(m_padding.top + top + (1 - pivot.y) * size.y)},
                                  area);
        cursor += (m_vertical ? size.y : size.x) + m_spacing;
    }
}

}  // namespace engine
