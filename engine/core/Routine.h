#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// Tells the scheduler an awaited routine finished, so its component no longer ties the chain.
void NestedRoutineEnded() noexcept;

// A frame-stepped routine written as a C++20 coroutine: `Routine Blink() { co_await
// WaitForSeconds(1); }`. A component starts it with StartCoroutine; another routine may
// `co_await` it to run it to its end as part of its own chain.
class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // A member-function coroutine passes its object first: remember it, so the routine
        // dies with the component whose code it runs.
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>) {
                methodOwner = Ref<Component>(&self);
            }
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                if (!next) return std::noop_coroutine();
                NestedRoutineEnded();
                return next;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;
        Ref<Component> methodOwner;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it inside the awaiting chain; the awaiter resumes the moment
    // it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

// Names a running routine chain so it can be stopped; empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The waits. Each suspends the current routine until the frame loop resumes it.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Scaled time; at least one frame even for zero.
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Monotonic real time: not held by the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Checked once a frame, from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

struct AsyncOperationAwaiter {
    AsyncOperationPtr operation;
    bool await_ready() const noexcept { return operation == nullptr; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

inline AsyncOperationAwaiter operator co_await(AsyncOperationPtr operation) {
    return AsyncOperationAwaiter{std::move(operation)};
}
template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
AsyncOperationAwaiter operator co_await(std::shared_ptr<T> operation) {
    return AsyncOperationAwaiter{std::static_pointer_cast<AsyncOperation>(std::move(operation))};
}

}  // namespace engine
