#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column (settings only; see LayoutGroup).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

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
    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
};

}  // namespace engine
