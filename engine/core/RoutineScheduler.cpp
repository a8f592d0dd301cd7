/*
 * Runs coroutines as chains owned by components. Start records a chain and runs it at once; when
 * it awaits something, RegisterWait stores the wait on the chain at the top of runningStack, and a
 * later frame step tests that wait and calls Resume. Finish destroys the coroutine frames and
 * drops the index entries, but the record stays in `routines` until Compact erases it. A chain
 * that is executing is only marked as stopped, and Resume finishes it once control comes back.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// The records sit behind unique_ptr so that the raw pointers in both indexes and in runningStack
// stay valid when `routines` grows.
struct SchedulerState {
    std::vector<std::unique_ptr<RoutineState>> routines;  // start order
    // The unfinished ones, by id and by the handle of their owner.
    std::unordered_map<uint64_t, RoutineState*> byId;
    std::unordered_map<uint64_t, std::vector<RoutineState*>> byOwner;
    // A routine may start another while it runs, so this is a stack: the innermost chain is at the
    // back, and popping it makes the outer one current again.
    std::vector<RoutineState*> runningStack;
    uint64_t nextId = 1;
};

void StopAll(SchedulerState& state);

SchedulerState& S() {
    static StaticState<SchedulerState> state(&StopAll);
    return *state;
}

RoutineState* FindById(uint64_t id) {
    auto it = S().byId.find(id);
    return it != S().byId.end() ? it->second : nullptr;
}

void Unindex(RoutineState& r) {
    auto& state = S();
    state.byId.erase(r.id);
    // The key is built from the slot and generation because Get() may already return null when a
    // chain ends through the loss of its owner.
    auto owned = state.byOwner.find(HandleKey(r.owner.Slot(), r.owner.Generation()));
    if (owned == state.byOwner.end()) return;
    std::erase(owned->second, &r);
    if (owned->second.empty()) state.byOwner.erase(owned);
}

// An inactive owner counts as gone, so deactivating its object ends the chain instead of pausing
// it. A method owner with generation 0 names no component and passes.
bool OwnersAlive(const RoutineState& r) {
    Component* owner = r.owner.Get();
    if (owner == nullptr || !owner->GetGameObject()->ActiveInHierarchy()) return false;
    return std::all_of(r.methodOwners.begin(), r.methodOwners.end(),
                       [](const Ref<Component>& m) { return m.Generation() == 0 || m.IsAlive(); });
}

// Marks and unindexes before destroying anything: destructors of the routine's locals may call
// back into the scheduler, and must then find this chain finished. The record is not freed here
// because the step loops and Resume may still hold a reference to it.
void Finish(RoutineState& r) {
    if (r.finished) return;
    r.finished = true;
    Unindex(r);
    r.wait = WaitKind::None;
    r.predicate = nullptr;
    r.operation.reset();
    if (r.root) {
        auto root = std::exchange(r.root, {});
        root.destroy();  // destroys awaited child routines with it
    }
}

// Ids go on counting, so a handle kept across the reset stops no later routine.
void StopAll(SchedulerState& state) {
    for (auto& r : state.routines) Finish(*r);
    state.routines.clear();
    state.byId.clear();
    state.byOwner.clear();
    state.runningStack.clear();
}

// Runs the chain until its next wait or its end.
void Resume(RoutineState& r) {
    // A chain that is executing cannot be resumed again from inside itself.
    if (r.finished || r.running) return;
    if (!OwnersAlive(r) || r.stopped) {
        Finish(r);
        return;
    }
    // Cleared before the resume, so that None afterwards means the routine registered no new wait.
    r.wait = WaitKind::None;
    r.predicate = nullptr;
    r.operation.reset();
    auto handle = std::exchange(r.current, {});
    r.running = true;
    S().runningStack.push_back(&r);
    handle.resume();
    S().runningStack.pop_back();
    r.running = false;
    // A chain left without a wait has nothing that would wake it, since Ready refuses None, so it
    // ends here as well.
    if (r.root.done() || r.stopped || r.wait == WaitKind::None) Finish(r);
}

// Does nothing while a chain runs: erasing then could shift the positions an outer step loop
// counts by. The finished records wait for a later call.
void Compact() {
    if (!S().runningStack.empty()) return;
    std::erase_if(S().routines, [](const std::unique_ptr<RoutineState>& r) { return r->finished; });
}

bool Ready(const RoutineState& r, int64_t frame) {
    // A wait is not ready in the frame that registered it: one made in frame 10 is first tested in
    // frame 11.
    if (r.finished || r.running || r.frameRegistered >= frame) return false;
    switch (r.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // The margin absorbs rounding in the summed frame times. Ten steps of 0.1 add up to
            // slightly less than 1.0, and a one-second wait begun at 0 should still end on the
            // tenth.
            return Time::TimeAsDouble() >= r.until - 1e-6;
        case WaitKind::Realtime:
            return Time::RealtimeSinceStartup() >= r.until - 1e-6;
        case WaitKind::Until:
            // Without a predicate this wait does not come due, while the While case below ends at
            // its first test.
            return r.predicate && r.predicate();
        case WaitKind::While:
            return !r.predicate || !r.predicate();
        case WaitKind::Operation:
            return r.operation && r.operation->IsDone();
        default:
            return false;
    }
}

}  // namespace

// Returning normally sends the coroutine on to its final suspend point, so the exception does not
// leave Resume.
void Routine::promise_type::unhandled_exception() {
    Debug::LogError("Routine ended by an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Returning the child's handle transfers control straight into it, within the same Resume. The
// child's method owner joins the chain first, so losing that component ends the whole chain.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    m_handle.promise().continuation = awaiting;
    RoutineScheduler::PushNested(m_handle.promise().methodOwner);
    return m_handle;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) { RoutineScheduler::RegisterWait(WaitKind::NextFrame, h); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) { RoutineScheduler::RegisterWait(WaitKind::EndOfFrame, h); }
// The deadline is absolute, in scaled time: a 3 s wait made at 12 s stores 15.
void WaitForSeconds::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RegisterWait(WaitKind::Seconds, h, Time::TimeAsDouble() + seconds);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RegisterWait(WaitKind::Realtime, h, Time::RealtimeSinceStartup() + seconds);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RegisterWait(WaitKind::Until, h, 0, predicate);
}
void WaitWhile::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RegisterWait(WaitKind::While, h, 0, predicate);
}
void AsyncOperationAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RegisterWait(WaitKind::Operation, h, 0, {}, operation);
}

// The routine runs up to its first wait before this returns, so the handle may already belong to a
// finished chain. The indexes are filled before Resume so that the routine's own code can find and
// stop it.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (owner.IsDestroyed() || owner.GetGameObject()->IsDestroyed() || !owner.GetGameObject()->ActiveInHierarchy()) {
        return {};  // the routine object destroys the unstarted frame
    }
    auto state = std::make_unique<RoutineState>();
    state->id = S().nextId++;
    state->owner = Ref<Component>(&owner);
    state->root = routine.Release();
    state->methodOwners.push_back(state->root.promise().methodOwner);
    state->current = state->root;
    RoutineState* raw = state.get();
    S().routines.push_back(std::move(state));
    S().byId.emplace(raw->id, raw);
    S().byOwner[HandleKey(owner.Slot(), owner.Generation())].push_back(raw);
    RoutineHandle handle{raw->id};
    Resume(*raw);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* r = FindById(handle.id);
    if (r == nullptr) return;
    r->stopped = true;
    // The frame of an executing routine must not be destroyed under it; Resume finishes it at its
    // next wait or its end.
    if (!r->running) Finish(*r);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    auto owned = S().byOwner.find(HandleKey(owner.Slot(), owner.Generation()));
    if (owned == S().byOwner.end()) return;
    std::vector<RoutineState*> routines = owned->second;  // finishing one unindexes it
    for (RoutineState* r : routines) {
        // Finishing an earlier entry can run destructors that finish a later one in this copy.
        if (r->finished) continue;
        r->stopped = true;
        if (!r->running) Finish(*r);
    }
}

// False as soon as a stop is requested, even while the routine is still executing towards its next
// wait.
bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    RoutineState* r = FindById(handle.id);
    return r != nullptr && !r->stopped;
}

void RoutineScheduler::ResumeUpdateWaits() {
    int64_t frame = Time::FrameCount();
    // Fixed up front so that routines started during this pass are not visited by it; the second
    // bound covers a list that was cleared meanwhile.
    size_t count = S().routines.size();
    for (size_t i = 0; i < count && i < S().routines.size(); ++i) {
        RoutineState& r = *S().routines[i];
        if (r.finished || r.wait == WaitKind::EndOfFrame) continue;
        // Checked before Ready, so a lost owner ends even a long wait at this step and its
        // predicate is not called.
        if (!OwnersAlive(r)) {
            Finish(r);
            continue;
        }
        if (Ready(r, frame)) Resume(r);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    int64_t frame = Time::FrameCount();
    size_t count = S().routines.size();
    for (size_t i = 0; i < count && i < S().routines.size(); ++i) {
        RoutineState& r = *S().routines[i];
        if (r.finished || r.running || r.wait != WaitKind::EndOfFrame) continue;
        // A wait made in Update of frame 7 ends with frame 7; one made during the EndOfFrame phase
        // of frame 7 is held until frame 8.
        bool due = r.frameRegistered < frame || !r.registeredLate;
        if (due) Resume(r);
    }
    Compact();
}

// Has no frame check, so a wait registered earlier in the same frame is resumed too.
void RoutineScheduler::ResumeAwaiting(const AsyncOperation& operation) {
    size_t count = S().routines.size();
    for (size_t i = 0; i < count && i < S().routines.size(); ++i) {
        RoutineState& r = *S().routines[i];
        if (!r.finished && !r.running && r.wait == WaitKind::Operation && r.operation.get() == &operation) Resume(r);
    }
    Compact();
}

void RoutineScheduler::RegisterWait(WaitKind kind, std::coroutine_handle<> handle, double value,
                                    std::function<bool()> predicate, AsyncOperationPtr operation) {
    RoutineState* r = Current();
    if (r == nullptr) {
        Debug::LogError("A routine waited outside StartCoroutine; it will not resume");
        return;
    }
    // This may be a nested child's handle; Resume continues there and not at the root.
    r->current = handle;
    if (r->stopped) return;  // stopped from inside its own chain: dies at this wait
    r->wait = kind;
    r->until = value;
    r->predicate = std::move(predicate);
    r->operation = std::move(operation);
    r->frameRegistered = Time::FrameCount();
    // Relies on the declared order of FramePhase: the sweep and scene phases after EndOfFrame
    // count as late too.
    r->registeredLate = Time::Phase() >= FramePhase::EndOfFrame;
}

RoutineState* RoutineScheduler::Current() {
    return S().runningStack.empty() ? nullptr : S().runningStack.back();
}

void RoutineScheduler::PushNested(const Ref<Component>& methodOwner) {
    RoutineState* r = Current();
    if (r != nullptr) r->methodOwners.push_back(methodOwner);
}

// Undoes PushNested. The first entry is the root's own method owner and stays, so the end of the
// root itself pops nothing.
void NestedRoutineEnded() noexcept {
    RoutineState* r = RoutineScheduler::Current();
    if (r != nullptr && r->methodOwners.size() > 1) r->methodOwners.pop_back();
}

size_t RoutineScheduler::Count() { return S().byId.size(); }

void RoutineScheduler::StopAll() { engine::StopAll(S()); }

}  // namespace engine
