#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine component type a template or scene can name, layer by layer.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
