/*
 * Binds five scene field names to the component's members, which is all it does: it overrides
 * neither Start nor Update.
 */
#include "core/TerrainRand.h"

#include "engine/scene/FieldCodec.h"

void TerrainRand::Describe(engine::TypeBuilder<TerrainRand>& type) {
    type.Field("objectTemplate", &TerrainRand::objectTemplate)
        .Field("count", &TerrainRand::count)
        .Field("randomRotationX", &TerrainRand::randomRotationX)
        .Field("randomRotationY", &TerrainRand::randomRotationY)
        .Field("randomRotationZ", &TerrainRand::randomRotationZ);
}
