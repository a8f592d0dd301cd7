#pragma once

namespace engine {
class TypeRegistry;
}

// The close-up's component types that templates and scenes can name: the mode state, the
// scene driver and UI driver, the tap markers, the overlay panels and the small behaviours.
// The core's types come first: the mode state derives from DinoState.
void RegisterLockModeTypes(engine::TypeRegistry& a_refRegistry);
