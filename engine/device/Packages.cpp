#include "engine/device/Packages.h"

#include <map>

namespace engine {
namespace {

using Registry = std::map<std::string, PackageQueryResult, std::less<>>;

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

PackageQueryResult Packages::GetPackageInfo(std::string_view packageName) {
    auto it = State().find(packageName);
    if (it == State().end()) return {};
    return it->second;
}

void Packages::Install(std::string_view packageName, std::string_view versionName) {
    PackageQueryResult result;
    result.status = PackageQueryResult::Status::Found;
    result.info = {std::string(packageName), std::string(versionName)};
    State().insert_or_assign(std::string(packageName), std::move(result));
}

void Packages::Uninstall(std::string_view packageName) {
    auto it = State().find(packageName);
    if (it != State().end()) State().erase(it);
}

void Packages::FailQueries(std::string_view packageName, std::string_view error) {
    PackageQueryResult result;
    result.status = PackageQueryResult::Status::Failed;
    result.error = error;
    State().insert_or_assign(std::string(packageName), std::move(result));
}

void Packages::Reset() { State().clear(); }

}  // namespace engine
