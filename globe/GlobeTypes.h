#pragma once

namespace engine {
class TypeRegistry;
}

// The globe's component types that templates and scenes can name: the marker table, the scan
// scenes and their overlays, the globe check, Explore and the catalogue. Each type declares
// its fields and bindable methods beside itself (Describe). The core's types come first: the
// mode states derive from DinoState.
void RegisterGlobeTypes(engine::TypeRegistry& a_refRegistry);
