#include "engine/runtime/Application.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/CameraDevices.h"
#include "engine/display/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/planes/PlaneSession.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tracking/TrackingKit.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = 30;
    bool paused = false;
};

AppState& A() {
    static StaticState<AppState> state;
    return *state;
}

void Enter(FramePhase phase) { Time::EnterPhase(phase); }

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
    if (!Time::AdvanceFrame(dt)) {
        Enter(FramePhase::Idle);
        return;
    }

    Enter(FramePhase::PlatformEvents);
    Input::BeginFrame();
    EventSystem::ProcessFrame();
    TrackingKit::DeliverEvents();
    PlaneSession::DeliverEvents();
    WebRequest::PumpAll();
    ScreenCapture::DeliverResults();
    CameraDevices::Tick();

    Enter(FramePhase::Start);
    World::RunStarts();

    Enter(FramePhase::Update);
    World::RunUpdates();

    Enter(FramePhase::Routines);
    Resources::CompletePendingReleases();
    RoutineScheduler::ResumeUpdateWaits();

    Enter(FramePhase::Animation);
    AnimationSystem::Advance(Time::DeltaTime());
    skeletal::SkeletalSystem::Advance(Time::DeltaTime());
    AudioSystem::Advance(Time::UnscaledDeltaTime());
    ParticleSystem::AdvanceAll(Time::DeltaTime());

    Enter(FramePhase::LateUpdate);
    World::RunLateUpdates();

    Enter(FramePhase::Render);
    Graphics::RenderFrame();
    ScreenCapture::ComposePending();

    Enter(FramePhase::EndOfFrame);
    RoutineScheduler::ResumeEndOfFrameWaits();

    Enter(FramePhase::DestroySweep);
    World::DestroySweep();

    Enter(FramePhase::SceneOperations);
    SceneManager::ProcessOperations();

    Enter(FramePhase::Idle);
    Prefs::SaveIfDirty();
}

int Application::TargetFrameRate() { return A().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    A().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}

void Application::Pause() {
    if (A().paused) return;
    A().paused = true;
    World::DeliverPause(true);
    Prefs::SaveIfDirty();
}

void Application::Resume() {
    if (!A().paused) return;
    A().paused = false;
    World::DeliverPause(false);
}

bool Application::IsPaused() { return A().paused; }

void Application::AdvanceBackgroundTime(double seconds) { Time::AdvanceRealTime(seconds); }

}  // namespace engine
