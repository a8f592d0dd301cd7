/*
 * Forwards package queries to whichever service HeadlessPackages::Current() returns at the time.
 */
#include "engine/device/Packages.h"

#include "engine/device/HeadlessPackages.h"

namespace engine {

PackageQueryResult Packages::GetPackageInfo(std::string_view packageName) {
    return HeadlessPackages::Current().GetPackageInfo(packageName);
}

}  // namespace engine
