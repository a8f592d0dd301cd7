#pragma once

namespace engine {
class TypeRegistry;
}

// The core's component types that templates and scenes can name: texts, sound, small
// behaviours, start-up, set-up, the mode states and the home screen. Each type declares its
// fields and bindable methods beside itself (Describe).
void RegisterCoreTypes(engine::TypeRegistry& a_refRegistry);
