/*
 * Places the active children of a rectangle in equal cells, filling one row after another. Arrange
 * recomputes everything from the current settings and children on each call, and overwrites the
 * children's anchors, pivot, size and position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

void GridLayoutGroup::Arrange() {
    RectTransform* self = RectTransform::Of(GetTransform());
    if (self == nullptr) return;
    Rect area = self->GetRect();
    float width = area.width - m_padding.left - m_padding.right;
    int columns = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        columns = m_constraintCount;
    } else if (m_cellSize.x + m_spacing.x > 0) {
        // The last cell needs no gap after it, so one spacing is added to the width before
        // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. At least
        // one column is kept, since the index is divided by this number below.
        columns = std::max(1, static_cast<int>(std::floor((width + m_spacing.x) / (m_cellSize.x + m_spacing.x))));
    }
    int index = 0;
    for (Transform* child : self->Children()) {
        auto* rect = RectTransform::Of(child);
        // Skipped children do not advance the index, so they leave no hole in the grid.
        if (rect == nullptr || !child->GetGameObject()->ActiveSelf()) continue;
        int column = index % columns;
        int row = index / columns;
        // With anchors and pivot at the upper left, the position below is the distance between the
        // two upper left corners. Y is negated because it grows upwards: with 3 columns, index 4
        // is column 1, row 1.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta(m_cellSize);
        rect->SetAnchoredPosition({m_padding.left + column * (m_cellSize.x + m_spacing.x),
                                   -(m_padding.top + row * (m_cellSize.y + m_spacing.y))},
                                  area);
        ++index;
    }
}

}  // namespace engine
