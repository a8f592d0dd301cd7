#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>

namespace engine {

// The steps of a frame, in order; Idle between frames.
enum class FramePhase { Idle, Clocks, PlatformEvents, Start, Update, Routines, Animation, LateUpdate, Render,
                        EndOfFrame, DestroySweep, SceneOperations };

// Every clock the app reads. All accumulate in double; frame deltas are handed out as float.
// Nothing reads the host clock: the frame loop and tests advance these.
class Time {
public:
    // Scaled game time.
    static float DeltaTime();
    static double TimeAsDouble();
    static float TimeSinceLevelStart() { return static_cast<float>(TimeAsDouble()); }
    static float TimeScale();
    // Negative scales stop game time; a scale that is not finite is refused and logged.
    static void SetTimeScale(float scale);

    // Unscaled frame time: never includes time spent in the background.
    static float UnscaledDeltaTime();
    static double UnscaledTime();

    // Monotonic real time: unscaled frame time plus time advanced while paused.
    static double RealtimeSinceStartup();

    // Local wall clock: the start time plus monotonic time, in whole seconds.
    static DateTime Now();
    static void SetStartTime(const DateTime& start);

    static int64_t FrameCount();
    // Where the frame loop is: routines registering waits, input and scene requests read it.
    static FramePhase Phase();

    // Frame loop and test side. A step that is negative or not finite would run the clocks
    // back or turn them NaN: it is refused, logged, and false.
    static bool AdvanceFrame(double dt);
    static void EnterPhase(FramePhase phase);
    static bool AdvanceRealTime(double seconds);
};

}  // namespace engine
