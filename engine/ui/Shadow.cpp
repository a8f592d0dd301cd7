/*
 * Binds the shadow's colour, distance and alpha flag to the field names used in content.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Field("effectColor", &Shadow::m_effectColor)
        .Field("effectDistance", &Shadow::m_effectDistance)
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
}

}  // namespace engine
