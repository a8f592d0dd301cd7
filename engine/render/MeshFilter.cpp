/*
 * Binds the mesh name and its bounds, two independent keys, to the filter's setters.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/FieldSetter.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("mesh", Setter(&MeshFilter::SetMeshName))
        .Field("bounds", Setter(&MeshFilter::SetMeshBounds));
}

}  // namespace engine
