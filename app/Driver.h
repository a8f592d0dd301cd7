#pragma once

#include "app/DriverOptions.h"

#include <filesystem>

// One run of the `dinoglobe` command: boots the app headless, plays the tour, a script file
// or standard input, and prints the transcript.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();
    // 0 when every command ran; 2 when one failed or the options cannot be used; 1 when
    // every command ran but the app logged an error and --strict was given.
    int Run();

private:
    DriverOptions m_options;
    std::filesystem::path m_tempData;
};
