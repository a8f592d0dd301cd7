#include "engine/runtime/Application.h"

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

struct AppState {
    FramePhase phase = FramePhase::Idle;
    int targetFrameRate = 30;
    bool paused = false;
    bool quit = false;
};

AppState& A() {
    static AppState state;
    return state;
}

void Enter(FramePhase phase) { A().phase = phase; }

}  // namespace

void Application::StepFrame() { StepFrame(1.0 / TargetFrameRate()); }

// The order of one frame. Platform events come first so that this frame's scripts see this
// frame's input; starts run before updates so a new component's first Update finds it
// started; routines resume after Update, as the app's code expects of a frame-stepped wait;
// animation and audio advance before LateUpdate so followers read this frame's poses; the
// destroy sweep runs after every callback of the frame, and scene operations last, so a load
// requested in frame N is built in frame N and its awaiting routine can set the active scene
// before any of the new objects' Start.
void Application::StepFrame(double dt) {
    if (A().paused) {
        Debug::EngineLog("StepFrame while paused: ignored");
        return;
    }
    Enter(FramePhase::Clocks);
    Time::AdvanceFrame(dt);

    Enter(FramePhase::PlatformEvents);

    Enter(FramePhase::Start);
    World::RunStarts();

    Enter(FramePhase::Update);
    World::RunUpdates();

    Enter(FramePhase::Routines);
    RoutineScheduler::ResumeUpdateWaits();

    Enter(FramePhase::Animation);

    Enter(FramePhase::LateUpdate);
    World::RunLateUpdates();

    Enter(FramePhase::Render);

    Enter(FramePhase::EndOfFrame);
    RoutineScheduler::ResumeEndOfFrameWaits();

    Enter(FramePhase::DestroySweep);
    World::DestroySweep();

    Enter(FramePhase::SceneOperations);

    Enter(FramePhase::Idle);
}

FramePhase Application::CurrentPhase() { return A().phase; }

int Application::TargetFrameRate() { return A().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    A().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}

void Application::Pause() {
    if (A().paused) return;
    A().paused = true;
    World::DeliverPause(true);
}

void Application::Resume() {
    if (!A().paused) return;
    A().paused = false;
    World::DeliverPause(false);
}

bool Application::IsPaused() { return A().paused; }

void Application::AdvanceBackgroundTime(double seconds) { Time::AdvanceRealTime(seconds); }

void Application::Quit() { A().quit = true; }
bool Application::IsQuitRequested() { return A().quit; }

void Application::ResetForTests() {
    World::Reset();
    Time::Reset();
    A() = AppState{};
}

}  // namespace engine
