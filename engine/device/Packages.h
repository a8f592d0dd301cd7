#pragma once

#include <string>
#include <string_view>

namespace engine {

struct PackageInfo {
    std::string packageName;
    std::string versionName;
};

// The answer to an installed-package query: found with its info, not installed, or the query
// itself failed with an error text.
struct PackageQueryResult {
    enum class Status { Found, NotFound, Failed };
    Status status = Status::NotFound;
    PackageInfo info;
    std::string error;

    bool Found() const { return status == Status::Found; }
    bool Failed() const { return status == Status::Failed; }
};

// Installed packages of the device, configured by tests and the driver.
class Packages {
public:
    static PackageQueryResult GetPackageInfo(std::string_view packageName);

    static void Install(std::string_view packageName, std::string_view versionName = "1.0");
    static void Uninstall(std::string_view packageName);
    // Queries for this package fail with `error` until it is installed or uninstalled again.
    static void FailQueries(std::string_view packageName, std::string_view error);

    static void Reset();
};

}  // namespace engine
