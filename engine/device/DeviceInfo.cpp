/*
 * Forwards each question to the service that HeadlessDeviceInfo::Current() returns at the time of
 * the call. Strings are passed on by reference, so a caller keeping one past a change of service
 * or setting should copy it.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/device/HeadlessDeviceInfo.h"

namespace engine {

const std::string& DeviceInfo::AppVersion() { return HeadlessDeviceInfo::Current().AppVersion(); }
const std::string& DeviceInfo::DeviceName() { return HeadlessDeviceInfo::Current().DeviceName(); }
const std::string& DeviceInfo::DeviceModel() { return HeadlessDeviceInfo::Current().DeviceModel(); }
bool DeviceInfo::IsEditor() { return HeadlessDeviceInfo::Current().IsEditor(); }
bool DeviceInfo::IsDevelopmentBuild() { return HeadlessDeviceInfo::Current().IsDevelopmentBuild(); }
std::int32_t DeviceInfo::FreeDiskSpaceMB() { return HeadlessDeviceInfo::Current().FreeDiskSpaceMB(); }

}  // namespace engine
