#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Base of the layout groups. Only the grid moves its children; the others keep their
// settings for content and for code that reads them.
class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding) { m_padding = padding; }
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

protected:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
