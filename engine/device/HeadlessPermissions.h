#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/Permissions.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PermissionMode { Granted, Denied, Ask };

// The simulated user's answers. The mode stands for the answer to every permission the app
// asks for: Ask means not granted until requested, then granted. Every request is recorded
// and written to the transcript.
class HeadlessPermissions : public HeadlessService<Permissions::Service, HeadlessPermissions> {
public:
    bool HasUserAuthorizedPermission(std::string_view name) override;
    void RequestUserPermission(std::string_view name) override;

    PermissionMode Mode() const { return m_mode; }
    void SetMode(PermissionMode mode);
    // "granted", "denied" or "ask"; false for anything else.
    static bool ParseMode(std::string_view text, PermissionMode& mode);

    // Every request, in order.
    const std::vector<std::string>& Requests() const { return m_requests; }

private:
    PermissionMode m_mode = PermissionMode::Granted;
    std::vector<std::string> m_granted;
    std::vector<std::string> m_requests;
};

}  // namespace engine
