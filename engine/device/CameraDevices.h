#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

// The device's cameras and how their previews behave: start latency in frames, failure, the
// picture shown, rotation and mirroring. Answered by HeadlessCamera unless a test puts a
// double in its place.
class CameraDevices {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual const std::vector<CameraDevice>& Devices() = 0;
        virtual int StartLatencyFrames() = 0;
        virtual const std::optional<std::string>& StartFailure() = 0;
        virtual const std::filesystem::path& PictureFile() = 0;
        virtual int VideoRotationAngle() = 0;
        virtual bool VideoVerticallyMirrored() = 0;
    };

    static const std::vector<CameraDevice>& Devices();
    // The device a generic query picks: the first one; nothing without a camera.
    static std::optional<CameraDevice> Current();

    // Frames between Start and the first picture; 0 starts at once.
    static int StartLatencyFrames();
    // When set, starts fail with this error text; nothing means starts succeed.
    static const std::optional<std::string>& StartFailure();
    // The picture previews show; empty means a generated test pattern.
    static const std::filesystem::path& PictureFile();
    static int VideoRotationAngle();
    static bool VideoVerticallyMirrored();

    // Frame loop, platform-events step, once a frame: advances pending preview starts.
    static void Tick();
};

}  // namespace engine
