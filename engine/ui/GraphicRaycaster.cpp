/*
 * Registers the raycaster's one setting so that a template can write it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversedGraphics);
}

}  // namespace engine
