/*
 * Forwards permission checks and requests to the current service; a request returns nothing, so
 * its outcome shows in a later check.
 */
#include "engine/device/Permissions.h"

#include "engine/device/HeadlessPermissions.h"

namespace engine {

bool Permissions::HasUserAuthorizedPermission(std::string_view name) {
    return HeadlessPermissions::Current().HasUserAuthorizedPermission(name);
}

void Permissions::RequestUserPermission(std::string_view name) {
    HeadlessPermissions::Current().RequestUserPermission(name);
}

}  // namespace engine
