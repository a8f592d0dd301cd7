#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

// The component types of the globe scan scenes, their overlays and the globe check.
void RegisterGlobeScanTypes(engine::TypeRegistry& a_refRegistry);
