#pragma once

namespace engine {
class TypeRegistry;
}

// The photo capture's component types, for its scene and the base scene's state.
void RegisterCaptureTypes(engine::TypeRegistry& a_refRegistry);
