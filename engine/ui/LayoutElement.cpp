/*
 * Binds each layout setting's name to its member by pointer, so a value that arrives through the
 * description lands in the field directly, without going through the setter of the same name.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

}  // namespace engine
