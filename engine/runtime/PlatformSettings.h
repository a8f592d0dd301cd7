#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Everything a run of the app is started with: where its data lives, the clocks and seeds,
// and how the simulated device answers.
struct PlatformSettings {
    std::filesystem::path persistentDataPath;
    std::filesystem::path contentRoot;    // empty: the built-in content
    std::filesystem::path authoringRoot;  // empty: under the persistent folder
    DateTime startTime{2026, 1, 1, 9, 0, 0};
    uint32_t seed = 1;
    int screenWidth = 2400;
    int screenHeight = 1080;
    std::string cameraPermission = "granted";  // granted | denied | ask
    std::string planeAr = "supported";         // supported | unsupported | needs-install-accept | needs-install-decline
    std::string appVersion = "1.0.0";
    std::string deviceName = "Headless";
    std::string deviceModel = "Headless Tablet";
    // What the device reports as free space; nothing: measure the persistent folder's file
    // system (which differs from run to run).
    std::optional<int32_t> freeDiskSpaceMB = 32768;
    // Extra trusted certificates (PEM) for hosts with a CA of their own; empty: none.
    std::filesystem::path caFile;
    int64_t analyticsReadyFrame = 3;
    bool offline = false;
    // The longest real time a frame waits for web transfers; zero or less: the frame's own
    // duration, so a silent host leaves frames running at real pace.
    double frameWaitBoundSeconds = 0;
};

}  // namespace engine
