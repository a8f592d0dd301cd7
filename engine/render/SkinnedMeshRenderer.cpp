/*
 * Registers two field names, each bound to the setter that code would call, so loading never
 * writes the members directly.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/FieldSetter.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Field("bounds", Setter(&SkinnedMeshRenderer::SetLocalBounds))
        .Field("updateWhenOffscreen", Setter(&SkinnedMeshRenderer::SetUpdateWhenOffscreen));
}

}  // namespace engine
