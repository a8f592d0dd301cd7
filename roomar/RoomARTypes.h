#pragma once

namespace engine {
class TypeRegistry;
}

// The room AR's component types that its scene and templates name, with the close-up's tap
// marker that its free walk places. Registered after the core's (the mode state derives from
// DinoState).
void RegisterRoomARTypes(engine::TypeRegistry& a_refRegistry);
