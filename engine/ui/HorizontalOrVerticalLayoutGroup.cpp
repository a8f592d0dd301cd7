#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/FieldCodec.h"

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

}  // namespace engine
