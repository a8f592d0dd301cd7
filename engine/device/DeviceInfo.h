#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Facts about the build and the device, set by the driver's options and by tests.
class DeviceInfo {
public:
    static const std::string& AppVersion();
    static void SetAppVersion(std::string_view version);
    static const std::string& DeviceName();
    static void SetDeviceName(std::string_view name);
    static const std::string& DeviceModel();
    static void SetDeviceModel(std::string_view model);

    static bool IsEditor();
    static void SetIsEditor(bool value);
    static bool IsDevelopmentBuild();
    static void SetIsDevelopmentBuild(bool value);

    // Free space of the persistent folder's file system in MB, capped to the 32-bit range;
    // 0 when it cannot be measured.
    static std::int32_t FreeDiskSpaceMB();
    static void SetFreeDiskSpaceOverride(std::optional<std::int32_t> megabytes);

    static void Reset();
};

}  // namespace engine
