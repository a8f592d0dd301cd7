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

// The packages installed on the device. Answered by HeadlessPackages unless a test puts a
// double in its place.
class Packages {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual PackageQueryResult GetPackageInfo(std::string_view packageName) = 0;
    };

    static PackageQueryResult GetPackageInfo(std::string_view packageName);
};

}  // namespace engine
