#pragma once

namespace engine {
class TypeRegistry;
}

// What the app adds to the platform: its component types, the scene it starts in, and the
// reset of its static services (so one process can replay a fresh install and a relaunch).
void RegisterAppTypes(engine::TypeRegistry& registry);
const char* FirstSceneName();
void ResetAppStatics();
