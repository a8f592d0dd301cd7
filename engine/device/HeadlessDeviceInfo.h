#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/DeviceInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The simulated device's facts: set by the boot from its settings and by tests. The free disk
// space is what was set, or else measured on the persistent folder's file system.
class HeadlessDeviceInfo : public HeadlessService<DeviceInfo::Service, HeadlessDeviceInfo> {
public:
    const std::string& AppVersion() override { return m_appVersion; }
    const std::string& DeviceName() override { return m_deviceName; }
    const std::string& DeviceModel() override { return m_deviceModel; }
    bool IsEditor() override { return m_isEditor; }
    bool IsDevelopmentBuild() override { return m_isDevelopmentBuild; }
    std::int32_t FreeDiskSpaceMB() override;

    void SetAppVersion(std::string_view version) { m_appVersion = version; }
    void SetDeviceName(std::string_view name) { m_deviceName = name; }
    void SetDeviceModel(std::string_view model) { m_deviceModel = model; }
    void SetIsEditor(bool value) { m_isEditor = value; }
    void SetIsDevelopmentBuild(bool value) { m_isDevelopmentBuild = value; }
    void SetFreeDiskSpaceOverride(std::optional<std::int32_t> megabytes) { m_freeDiskOverride = megabytes; }

private:
    std::string m_appVersion = "1.0.0";
    std::string m_deviceName = "Headless";
    std::string m_deviceModel = "Headless Tablet";
    bool m_isEditor = false;
    bool m_isDevelopmentBuild = false;
    std::optional<std::int32_t> m_freeDiskOverride;
};

}  // namespace engine
