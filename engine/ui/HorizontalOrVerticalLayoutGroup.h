#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its active children out in a row (or a column), in sibling order, each at its own
// size (times its scale on the axes with childScale set), `spacing` apart, the whole line
// placed in the padded rectangle by the child alignment; the control and expand settings are
// kept as settings.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    void LateUpdate() override { Arrange(); }
    void Arrange();

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool ChildForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { m_childForceExpandWidth = expand; }
    bool ChildForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { m_childForceExpandHeight = expand; }
    bool ChildControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool control) { m_childControlWidth = control; }
    bool ChildControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool control) { m_childControlHeight = control; }
    bool ReverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool reverse) { m_reverseArrangement = reverse; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical = false) : m_vertical(vertical) {}

    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;

private:
    bool m_vertical;
};

}  // namespace engine
