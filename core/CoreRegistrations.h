#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

// The core's sound, analytics and small behaviour components, for templates and scenes.
void RegisterCoreBehaviourTypes(engine::TypeRegistry& registry);
