#pragma once

namespace engine {

class TypeRegistry;

// Camera, renderers, lights and particle effects, for templates and scenes.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
