#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

// The simulated cameras of the device and how their previews behave: start latency in
// frames, failure, the picture file shown, rotation and mirroring. Set by tests and the driver.
class CameraDevices {
public:
    static const std::vector<CameraDevice>& Devices();
    static void SetDevices(std::vector<CameraDevice> devices);
    // The device a generic query picks: the first one; nothing without a camera.
    static std::optional<CameraDevice> Current();

    // Frames between Start and the first picture; 0 starts at once.
    static int StartLatencyFrames();
    static void SetStartLatencyFrames(int frames);
    // When set, starts fail with this error text; nothing means starts succeed.
    static const std::optional<std::string>& StartFailure();
    static void SetStartFailure(std::optional<std::string> error);

    // The picture previews show; empty means a generated test pattern.
    static const std::filesystem::path& PictureFile();
    static void SetPictureFile(const std::filesystem::path& path);

    static int VideoRotationAngle();
    static void SetVideoRotationAngle(int degrees);
    static bool VideoVerticallyMirrored();
    static void SetVideoVerticallyMirrored(bool mirrored);

    // Frame loop, platform-events step, once a frame: advances pending preview starts.
    static void Tick();

    static void Reset();
};

}  // namespace engine
