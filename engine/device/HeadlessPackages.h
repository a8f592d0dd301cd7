#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/Packages.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The simulated device's packages: none until installed by the boot (the platform AR service
// where plane AR is supported), an accepted AR install, the driver or a test.
class HeadlessPackages : public HeadlessService<Packages::Service, HeadlessPackages> {
public:
    PackageQueryResult GetPackageInfo(std::string_view packageName) override;

    void Install(std::string_view packageName, std::string_view versionName = "1.0");
    void Uninstall(std::string_view packageName);
    // Queries for this package fail with `error` until it is installed or uninstalled again.
    void FailQueries(std::string_view packageName, std::string_view error);

private:
    std::map<std::string, PackageQueryResult, std::less<>> m_packages;
};

}  // namespace engine
