#pragma once

#include <string_view>

namespace engine {

// Runtime permissions (the app asks only for the camera). Answered by HeadlessPermissions
// unless a test puts a double in its place.
class Permissions {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual bool HasUserAuthorizedPermission(std::string_view name) = 0;
        virtual void RequestUserPermission(std::string_view name) = 0;
    };

    static bool HasUserAuthorizedPermission(std::string_view name);
    static void RequestUserPermission(std::string_view name);
};

}  // namespace engine
