#pragma once

#include <string>

namespace engine {

// The frame loop and the app's run state.
class Application {
public:
    // One frame of the given length; the default is one frame at the target frame rate. A
    // length that is negative or not finite is refused (logged) and no frame runs.
    static void StepFrame();
    static void StepFrame(double dt);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Going to the background: OnApplicationPause(true) at once, preferences saved; no frame
    // runs until Resume, which delivers OnApplicationPause(false).
    static void Pause();
    static void Resume();
    static bool IsPaused();
    // Real time passing while in the background; refused like a frame length.
    static void AdvanceBackgroundTime(double seconds);
};

}  // namespace engine
