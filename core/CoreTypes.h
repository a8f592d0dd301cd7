#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the core's component types that templates and scenes can name.
void RegisterCoreTypes(engine::TypeRegistry& a_refRegistry);
