#pragma once

#include "engine/runtime/PlatformSettings.h"
#include "services/DebugAccessSettings.h"
#include "services/RemoteHostConfig.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// The app's composition root: what a run of the app is made of and the one order it starts
// in, for the driver and the tests alike. Start-up is Boot, then ConnectHosts, then Launch;
// nothing else resets a service, as every static resets itself (engine/core/StaticState.h).
class AppRoot {
public:
    // Every static service of the engine and the app back to its fresh state; the platform set
    // up from the settings, with the engine's and the app's component types and the stored
    // preferences; the testers' settings read from the data folder, `debugAccess` over them.
    static void Boot(const engine::PlatformSettings& settings, const Zentor::Dino::DebugAccessSettings::Values& debugAccess = {});
    // Where the content bundles and the web API are fetched from.
    static void ConnectHosts(std::vector<Zentor::Dino::RemoteHostConfig> contentHosts, const std::string& apiBaseUrl);
    // The first scene loaded and the first frame run.
    static void Launch();
    // Quitting: the preferences saved, then every service let go of (objects freed, transfers
    // cancelled) while the hosts they talk to are still up.
    static void Shutdown();

    // Mode states derive from DinoState and the globe's targets from the tracking kit's: the
    // core's types come before the globe's.
    static void RegisterAppTypes(engine::TypeRegistry& registry);
    static const char* FirstSceneName();
};
