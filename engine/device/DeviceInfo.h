#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Facts about the build and the device. Answered by HeadlessDeviceInfo (set from the driver's
// options and by tests) unless a test puts a double in its place.
class DeviceInfo {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual const std::string& AppVersion() = 0;
        virtual const std::string& DeviceName() = 0;
        virtual const std::string& DeviceModel() = 0;
        virtual bool IsEditor() = 0;
        virtual bool IsDevelopmentBuild() = 0;
        virtual std::int32_t FreeDiskSpaceMB() = 0;
    };

    static const std::string& AppVersion();
    static const std::string& DeviceName();
    static const std::string& DeviceModel();
    static bool IsEditor();
    static bool IsDevelopmentBuild();
    // Free space of the persistent folder's file system in MB, capped to the 32-bit range;
    // 0 when it cannot be measured.
    static std::int32_t FreeDiskSpaceMB();
};

}  // namespace engine
