#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/CameraDevices.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The simulated cameras: a back and a front one, previews starting one frame after Start with
// a generated test pattern, unless the driver or a test sets otherwise.
class HeadlessCamera : public HeadlessService<CameraDevices::Service, HeadlessCamera> {
public:
    const std::vector<CameraDevice>& Devices() override { return m_devices; }
    int StartLatencyFrames() override { return m_latencyFrames; }
    const std::optional<std::string>& StartFailure() override { return m_failure; }
    const std::filesystem::path& PictureFile() override { return m_pictureFile; }
    int VideoRotationAngle() override { return m_rotation; }
    bool VideoVerticallyMirrored() override { return m_mirrored; }

    void SetDevices(std::vector<CameraDevice> devices) { m_devices = std::move(devices); }
    // Below 0 counts as 0.
    void SetStartLatencyFrames(int frames) { m_latencyFrames = frames < 0 ? 0 : frames; }
    void SetStartFailure(std::optional<std::string> error) { m_failure = std::move(error); }
    void SetPictureFile(const std::filesystem::path& path) { m_pictureFile = path; }
    void SetVideoRotationAngle(int degrees) { m_rotation = degrees; }
    void SetVideoVerticallyMirrored(bool mirrored) { m_mirrored = mirrored; }

private:
    std::vector<CameraDevice> m_devices{{"Back Camera", false}, {"Front Camera", true}};
    int m_latencyFrames = 1;
    std::optional<std::string> m_failure;
    std::filesystem::path m_pictureFile;
    int m_rotation = 0;
    bool m_mirrored = false;
};

}  // namespace engine
