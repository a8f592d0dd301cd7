/*
 * Declares the grid layout, its setting enums and the spellings of their values. Setters only
 * store a value. The children move when Arrange next runs, which LateUpdate does by itself and a
 * caller may do sooner to read positions at once.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

// Pairs each corner with its spelling. A new enumerator needs a pair here too; the array takes its
// length from the list.
template <>
struct EnumNames<GridCorner> {
    static constexpr std::pair<const char*, GridCorner> values[] = {
        {"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
        {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}};
};

enum class GridAxis { Horizontal, Vertical };

template <>
struct EnumNames<GridAxis> {
    static constexpr std::pair<const char*, GridAxis> values[] = {{"Horizontal", GridAxis::Horizontal},
                                                                  {"Vertical", GridAxis::Vertical}};
};

// FixedColumnCount takes the number of columns from the constraint count, while Flexible derives
// it from the width that is available.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridConstraint> {
    static constexpr std::pair<const char*, GridConstraint> values[] = {
        {"Flexible", GridConstraint::Flexible}, {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
};

// Lays its active children out in a grid of equal cells, in sibling order, from the upper
// left corner along rows (the other corners and axes are kept as settings).
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    // Runs on every late update, so positions set by hand on active children are overwritten.
    void LateUpdate() override { Arrange(); }
    void Arrange();

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(const Vector2& size) { m_cellSize = size; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(const Vector2& spacing) { m_spacing = spacing; }
    GridCorner StartCorner() const { return m_startCorner; }
    void SetStartCorner(GridCorner corner) { m_startCorner = corner; }
    GridAxis StartAxis() const { return m_startAxis; }
    void SetStartAxis(GridAxis axis) { m_startAxis = axis; }
    GridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint) { m_constraint = constraint; }
    int ConstraintCount() const { return m_constraintCount; }
    // Counts below 1 become 1, because Arrange divides by the column count: 0 and -3 are both
    // stored as 1.
    void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

private:
    // Every placed child is resized to this, whatever its own size was.
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    GridCorner m_startCorner = GridCorner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    // Arrange reads this under FixedColumnCount; a flexible grid ignores it.
    int m_constraintCount = 2;
};

}  // namespace engine
