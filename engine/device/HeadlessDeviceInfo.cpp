/*
 * Gives free space in whole megabytes, from the override if one is set, otherwise by asking the
 * file system.
 */
#include "engine/device/HeadlessDeviceInfo.h"

#include "engine/storage/Paths.h"

#include <filesystem>
#include <limits>
#include <sys/statvfs.h>
#include <system_error>

namespace engine {

std::int32_t HeadlessDeviceInfo::FreeDiskSpaceMB() {
    if (m_freeDiskOverride) return *m_freeDiskOverride;
    // The folder may not exist yet on a fresh install: measure the nearest existing ancestor.
    std::filesystem::path folder = Paths::PersistentDataPath();
    std::error_code error;
    // The parent comparison ends the climb at the root, which is its own parent. A relative path
    // can run out to empty instead, which yields 0 below.
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path()) {
        folder = folder.parent_path();
    }
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0) return 0;
    // f_bavail counts blocks open to unprivileged users, in units of f_frsize. Both are widened
    // before multiplying so the product is not computed in a narrower type.
    const unsigned long long bytes =
        static_cast<unsigned long long>(info.f_bavail) * static_cast<unsigned long long>(info.f_frsize);
    const unsigned long long megabytes = bytes / (1024ULL * 1024ULL);
    const auto cap = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(megabytes > cap ? cap : megabytes);
}

}  // namespace engine
