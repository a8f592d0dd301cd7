/*
 * Converts between text and the plane AR enums: session states to names, and support settings from
 * their text form.
 */
#include "engine/planes/PlaneSessionState.h"

namespace engine {

const char* PlaneSessionStateName(PlaneSessionState state) {
    switch (state) {
        case PlaneSessionState::None: return "None";
        case PlaneSessionState::Unsupported: return "Unsupported";
        case PlaneSessionState::CheckingAvailability: return "CheckingAvailability";
        case PlaneSessionState::NeedsInstall: return "NeedsInstall";
        case PlaneSessionState::Installing: return "Installing";
        case PlaneSessionState::Ready: return "Ready";
        case PlaneSessionState::SessionInitializing: return "SessionInitializing";
        case PlaneSessionState::SessionTracking: return "SessionTracking";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // enum switches can report a state added without a name.
    return "None";
}

// The match is exact and case-sensitive: "Supported" is rejected.
bool ParsePlaneSupport(std::string_view text, PlaneSupport& out) {
    if (text == "supported") {
        out = PlaneSupport::Supported;
    } else if (text == "unsupported") {
        out = PlaneSupport::Unsupported;
    } else if (text == "needs-install-accept") {
        out = PlaneSupport::NeedsInstallAccept;
    } else if (text == "needs-install-decline") {
        out = PlaneSupport::NeedsInstallDecline;
    } else {
        // Unknown text leaves out untouched, so the caller's earlier value survives.
        return false;
    }
    return true;
}

}  // namespace engine
