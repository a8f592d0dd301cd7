#include "engine/device/Permissions.h"

#include "engine/log/Transcript.h"

#include <algorithm>

namespace engine {
namespace {

struct PermissionState {
    PermissionMode mode = PermissionMode::Granted;
    std::vector<std::string> granted;
    std::vector<std::string> requests;
};

PermissionState& State() {
    static PermissionState state;
    return state;
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view name) {
    switch (State().mode) {
        case PermissionMode::Granted:
            return true;
        case PermissionMode::Denied:
            return false;
        case PermissionMode::Ask:
            break;
    }
    auto& granted = State().granted;
    return std::find(granted.begin(), granted.end(), name) != granted.end();
}

void Permissions::RequestUserPermission(std::string_view name) {
    auto& state = State();
    state.requests.emplace_back(name);
    Transcript::Write("permission request " + Transcript::Escape(name));
    if (state.mode == PermissionMode::Ask && !HasUserAuthorizedPermission(name)) state.granted.emplace_back(name);
}

PermissionMode Permissions::Mode() { return State().mode; }

void Permissions::SetMode(PermissionMode mode) {
    State().mode = mode;
    State().granted.clear();
}

bool Permissions::ParseMode(std::string_view text, PermissionMode& mode) {
    if (text == "granted") {
        mode = PermissionMode::Granted;
    } else if (text == "denied") {
        mode = PermissionMode::Denied;
    } else if (text == "ask") {
        mode = PermissionMode::Ask;
    } else {
        return false;
    }
    return true;
}

const std::vector<std::string>& Permissions::Requests() { return State().requests; }

void Permissions::Reset() { State() = PermissionState{}; }

}  // namespace engine
