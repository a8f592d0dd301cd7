#pragma once

#include "engine/runtime/PlatformSettings.h"
#include "services/DebugAccessSettings.h"

#include <string>

// What the `dinoglobe` command was asked to do.
struct DriverOptions {
    std::string mode = "tour";  // tour | run | play
    std::string scriptPath;
    std::string dataDir;  // empty: a fresh temporary folder
    bool engineLog = false;
    bool times = false;
    // Every script command is printed as "> COMMAND" before its effects.
    bool echo = false;
    // An error logged by the app makes the run exit with 1.
    bool strict = false;
    std::string apiHost = "local";
    std::string contentHost = "local";
    // Empty: the content folder's device/camera-room.jpg, else the camera's test pattern.
    std::string cameraPicture;
    engine::PlatformSettings platform;
    // Given on the command line; they win over the data folder's settings file.
    Zentor::Dino::DebugAccessSettings::Values debugAccess;
};
