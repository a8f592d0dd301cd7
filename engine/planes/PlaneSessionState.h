#pragma once

#include <string_view>

namespace engine {

// The plane-detecting AR session's state. Ready or later means plane AR works here.
enum class PlaneSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking
};

// The enum's own name ("SessionTracking"), as the app logs it.
const char* PlaneSessionStateName(PlaneSessionState state);

// What the simulated device answers: AR works, it never works, or the platform AR service
// must first be installed and the user accepts or declines the installation.
enum class PlaneSupport { Supported, Unsupported, NeedsInstallAccept, NeedsInstallDecline };

// "supported", "unsupported", "needs-install-accept", "needs-install-decline".
bool ParsePlaneSupport(std::string_view text, PlaneSupport& out);

}  // namespace engine
