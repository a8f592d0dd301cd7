/*
 * Takes the bounds from the object's MeshFilter on every call, keeping no copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->MeshBounds() : Bounds{};
}

}  // namespace engine
