#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PermissionMode { Granted, Denied, Ask };

// Runtime permissions. The mode stands for the user's answer to every permission the app
// asks for (it asks only for the camera): Ask means not granted until requested, then granted.
class Permissions {
public:
    static bool HasUserAuthorizedPermission(std::string_view name);
    static void RequestUserPermission(std::string_view name);

    static PermissionMode Mode();
    static void SetMode(PermissionMode mode);
    // "granted", "denied" or "ask"; false for anything else.
    static bool ParseMode(std::string_view text, PermissionMode& mode);

    // Every request, in order.
    static const std::vector<std::string>& Requests();

    static void Reset();
};

}  // namespace engine
