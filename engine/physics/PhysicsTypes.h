#pragma once

#include "engine/core/TypeRegistry.h"

namespace engine {

class LoadContext;

// 3D and 2D colliders and the pointer ray casters, for templates and scenes.
void RegisterPhysicsTypes(TypeRegistry& registry);

// A layer mask field: an integer, or a list of layer names (cameras read theirs this way too).
bool ReadLayerMask(const Json& value, int& out, LoadContext& context);

}  // namespace engine
