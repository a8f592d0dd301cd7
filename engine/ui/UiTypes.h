#pragma once

namespace engine {

class TypeRegistry;

// Registers the UI component types (canvas, widgets, layout, event system) with their
// template fields and bindable methods.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
