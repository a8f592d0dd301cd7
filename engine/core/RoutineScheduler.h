#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, While, Operation };

// One running chain of routines: the started routine and the ones it awaits.
struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    std::vector<Ref<Component>> methodOwners;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frameRegistered = 0;
    bool registeredLate = false;  // during end-of-frame or later: resume next frame's step
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Owns every running routine and resumes them at the frame loop's routine steps.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component& owner);
    static bool IsRunning(RoutineHandle handle);

    // Frame loop: waits on frames, seconds, conditions and finished operations.
    static void ResumeUpdateWaits();
    static void ResumeEndOfFrameWaits();
    // Scene operations resume their awaiting routines in the step that completes them.
    static void ResumeAwaiting(const AsyncOperation& operation);

    // Called by the waits while a routine runs.
    static void RegisterWait(WaitKind kind, std::coroutine_handle<> handle, double value = 0,
                             std::function<bool()> predicate = {}, AsyncOperationPtr operation = {});
    static RoutineState* Current();
    static void PushNested(const Ref<Component>& methodOwner);

    static size_t Count();
    // Every routine stopped and dropped at once, as when the world is torn down.
    static void StopAll();
};

}  // namespace engine
