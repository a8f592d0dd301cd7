#include "engine/device/DeviceInfo.h"

#include "engine/storage/Paths.h"

#include <limits>
#include <sys/statvfs.h>
#include <system_error>

namespace engine {
namespace {

struct DeviceState {
    std::string appVersion = "1.0.0";
    std::string deviceName = "Headless";
    std::string deviceModel = "Headless Tablet";
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    std::optional<std::int32_t> freeDiskOverride;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

const std::string& DeviceInfo::AppVersion() { return State().appVersion; }
void DeviceInfo::SetAppVersion(std::string_view version) { State().appVersion = version; }
const std::string& DeviceInfo::DeviceName() { return State().deviceName; }
void DeviceInfo::SetDeviceName(std::string_view name) { State().deviceName = name; }
const std::string& DeviceInfo::DeviceModel() { return State().deviceModel; }
void DeviceInfo::SetDeviceModel(std::string_view model) { State().deviceModel = model; }

bool DeviceInfo::IsEditor() { return State().isEditor; }
void DeviceInfo::SetIsEditor(bool value) { State().isEditor = value; }
bool DeviceInfo::IsDevelopmentBuild() { return State().isDevelopmentBuild; }
void DeviceInfo::SetIsDevelopmentBuild(bool value) { State().isDevelopmentBuild = value; }

std::int32_t DeviceInfo::FreeDiskSpaceMB() {
    if (State().freeDiskOverride) return *State().freeDiskOverride;
    // The folder may not exist yet on a fresh install: measure the nearest existing ancestor.
    std::filesystem::path folder = Paths::PersistentDataPath();
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path()) {
        folder = folder.parent_path();
    }
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0) return 0;
    const unsigned long long bytes =
        static_cast<unsigned long long>(info.f_bavail) * static_cast<unsigned long long>(info.f_frsize);
    const unsigned long long megabytes = bytes / (1024ULL * 1024ULL);
    const auto cap = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(megabytes > cap ? cap : megabytes);
}

void DeviceInfo::SetFreeDiskSpaceOverride(std::optional<std::int32_t> megabytes) {
    State().freeDiskOverride = megabytes;
}

void DeviceInfo::Reset() { State() = DeviceState{}; }

}  // namespace engine
