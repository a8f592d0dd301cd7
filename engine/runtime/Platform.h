#pragma once

#include "engine/runtime/PlatformSettings.h"

namespace engine {

// Starts a run of the headless platform: every static service back to its fresh state, then
// set up from the settings (folders, clocks, seeds, the simulated device), the engine's
// component types registered and the stored preferences loaded.
class Platform {
public:
    static void Boot(const PlatformSettings& settings);
    // Quitting: preferences are saved.
    static void Shutdown();
    static const PlatformSettings& Settings();
};

}  // namespace engine
