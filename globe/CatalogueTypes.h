#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

// The catalogue's component types (state, screen, grid, tiles, detail panel, reset popup and
// find step), for templates and scenes.
void RegisterCatalogueTypes(engine::TypeRegistry& a_refRegistry);
