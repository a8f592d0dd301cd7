/*
 * Plays the user who answers permission requests. Granted and Denied settle a check by themselves;
 * in Ask the list of granted names decides, and RequestUserPermission fills it.
 */
#include "engine/device/HeadlessPermissions.h"

#include "engine/log/Transcript.h"

#include <algorithm>

namespace engine {

bool HeadlessPermissions::HasUserAuthorizedPermission(std::string_view name) {
    switch (m_mode) {
        case PermissionMode::Granted:
            return true;
        case PermissionMode::Denied:
            return false;
        case PermissionMode::Ask:
            break;
    }
    return std::find(m_granted.begin(), m_granted.end(), name) != m_granted.end();
}

void HeadlessPermissions::RequestUserPermission(std::string_view name) {
    m_requests.emplace_back(name);
    Transcript::Write("permission request " + Transcript::Escape(name));
    // The check keeps a repeated request from adding the same name twice. In the other modes the
    // request is recorded but grants nothing.
    if (m_mode == PermissionMode::Ask && !HasUserAuthorizedPermission(name)) m_granted.emplace_back(name);
}

void HeadlessPermissions::SetMode(PermissionMode mode) {
    m_mode = mode;
    // Earlier grants are dropped, even when the mode is unchanged, so Ask starts afresh; recorded
    // requests stay.
    m_granted.clear();
}

// On unknown text, mode keeps its old value. Matching is case-sensitive.
bool HeadlessPermissions::ParseMode(std::string_view text, PermissionMode& mode) {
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

}  // namespace engine
