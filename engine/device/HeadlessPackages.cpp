/*
 * Answers package queries from a map that holds one ready-made result per name. Install and
 * FailQueries both replace the whole entry, so the latest call decides, and Uninstall removes
 * either kind.
 */
#include "engine/device/HeadlessPackages.h"

namespace engine {

PackageQueryResult HeadlessPackages::GetPackageInfo(std::string_view packageName) {
    auto it = m_packages.find(packageName);
    // A name without an entry gets a default-constructed result, not an error set by FailQueries.
    if (it == m_packages.end()) return {};
    return it->second;
}

void HeadlessPackages::Install(std::string_view packageName, std::string_view versionName) {
    PackageQueryResult result;
    result.status = PackageQueryResult::Status::Found;
    result.info = {std::string(packageName), std::string(versionName)};
    m_packages.insert_or_assign(std::string(packageName), std::move(result));
}

void HeadlessPackages::Uninstall(std::string_view packageName) {
    auto it = m_packages.find(packageName);
    // Uninstalling an unknown name changes nothing.
    if (it != m_packages.end()) m_packages.erase(it);
}

void HeadlessPackages::FailQueries(std::string_view packageName, std::string_view error) {
    PackageQueryResult result;
    result.status = PackageQueryResult::Status::Failed;
    result.error = error;
    m_packages.insert_or_assign(std::string(packageName), std::move(result));
}

}  // namespace engine
