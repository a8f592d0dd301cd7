/*
 * Keeps the clocks in one ClockState that the getters read. AdvanceFrame moves scaled, unscaled
 * and real time together, while AdvanceRealTime moves real time alone; a step refused by
 * IsValidStep changes nothing. As a StaticState, a reset restores the initial values, including
 * the time scale and start time.
 */
#include "engine/core/Time.h"

#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace engine {
namespace {

struct ClockState {
    double scaledTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    FramePhase phase = FramePhase::Idle;
    DateTime start{2026, 1, 1, 9, 0, 0};
};

ClockState& State() {
    static StaticState<ClockState> state;
    return *state;
}

bool IsValidStep(std::string_view what, double seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return true;
    Debug::LogError(fmt::format("Time: {} of {} s refused; the clocks did not move.", what, seconds));
    return false;
}

}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
double Time::TimeAsDouble() { return State().scaledTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Debug::LogError(fmt::format("Time: time scale {} refused; it stays {}.", scale, State().timeScale));
        return;
    }
    State().timeScale = scale < 0 ? 0 : scale;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().realtime; }

DateTime Time::Now() {
    // Rounds down, so 59.9 s of real time still reads as the start time plus 59 s.
    return State().start.AddSeconds(static_cast<int64_t>(std::floor(State().realtime)));
}

void Time::SetStartTime(const DateTime& start) { State().start = start; }
int64_t Time::FrameCount() { return State().frameCount; }
FramePhase Time::Phase() { return State().phase; }
void Time::EnterPhase(FramePhase phase) { State().phase = phase; }

bool Time::AdvanceFrame(double dt) {
    if (!IsValidStep("a frame", dt)) return false;
    auto& s = State();
    // With a step of 0.02 and a scale of 0.5, game time gains 0.01 while the other two clocks gain
    // 0.02.
    double scaled = dt * s.timeScale;
    s.scaledTime += scaled;
    s.unscaledTime += dt;
    s.realtime += dt;
    s.deltaTime = static_cast<float>(scaled);
    s.unscaledDeltaTime = static_cast<float>(dt);
    // A step of zero is valid and still counts as a frame, so waits on frames go on when no time
    // passes.
    ++s.frameCount;
    return true;
}

bool Time::AdvanceRealTime(double seconds) {
    if (!IsValidStep("a real-time step", seconds)) return false;
    // The frame count and deltas stay as they are, so a real-time wait that comes due here is
    // resumed only at a later routine step.
    State().realtime += seconds;
    return true;
}

}  // namespace engine
