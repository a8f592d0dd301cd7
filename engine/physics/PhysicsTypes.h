#pragma once

namespace engine {

class TypeRegistry;

// 3D and 2D colliders and the pointer ray casters, for templates and scenes.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
