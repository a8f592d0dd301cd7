/*
 * Static front of the camera service: each query goes to whatever HeadlessCamera::Current()
 * returns at that moment, so nothing is cached here and a changed setting shows on the next call.
 * Tick takes another path, into the preview's list of pending starts.
 */
#include "engine/device/CameraDevices.h"

#include "engine/device/CameraPreview.h"
#include "engine/device/HeadlessCamera.h"

namespace engine {

const std::vector<CameraDevice>& CameraDevices::Devices() { return HeadlessCamera::Current().Devices(); }

// Returns a copy, so the result stays valid when the device list is replaced later.
std::optional<CameraDevice> CameraDevices::Current() {
    const auto& devices = Devices();
    if (devices.empty()) return std::nullopt;
    return devices.front();
}

int CameraDevices::StartLatencyFrames() { return HeadlessCamera::Current().StartLatencyFrames(); }
const std::optional<std::string>& CameraDevices::StartFailure() { return HeadlessCamera::Current().StartFailure(); }
const std::filesystem::path& CameraDevices::PictureFile() { return HeadlessCamera::Current().PictureFile(); }
int CameraDevices::VideoRotationAngle() { return HeadlessCamera::Current().VideoRotationAngle(); }
bool CameraDevices::VideoVerticallyMirrored() { return HeadlessCamera::Current().VideoVerticallyMirrored(); }

void CameraDevices::Tick() { CameraPreview::TickPendingStarts(); }

}  // namespace engine
