#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

// The component types of Explore: the mode state, the scene's driver and scan screen, the
// dinosaur model and its label, and the placement authoring tool.
void RegisterExploreTypes(engine::TypeRegistry& a_refRegistry);
