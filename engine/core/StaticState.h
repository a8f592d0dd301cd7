#pragma once

#include "engine/core/StaticResets.h"

#include <concepts>
#include <optional>
#include <utility>

namespace engine {

// The state of a static service, constructed on first use, that registers its own reset with
// StaticResets there and then; its declaration is all a service writes:
//
//   InputState& S() {
//       static StaticState<InputState> state;
//       return *state;
//   }
//
// A reset brings the fresh value back: a value-initialised T, a copy of the initial value, or
// what a factory makes. A state that must let go of its contents in an order of its own, or
// keep something across runs, gives its reset function instead. As a class's static member
// (`static inline StaticState<bool> flag{false};`) it registers when the program loads and
// reads and assigns like the value.
template <class T>
class StaticState {
public:
    using Factory = T (*)();
    using ResetFunction = void (*)(T&);

    StaticState() : m_value{}, m_reset([](StaticState& self) { self.m_value = T{}; }) { Register(); }
    explicit StaticState(const T& initial)
        : m_value(initial), m_initial(initial), m_reset([](StaticState& self) { self.m_value = *self.m_initial; }) {
        Register();
    }
    explicit StaticState(Factory fresh)
        : m_value(fresh()), m_fresh(fresh), m_reset([](StaticState& self) { self.m_value = self.m_fresh(); }) {
        Register();
    }
    explicit StaticState(ResetFunction reset)
        : m_value{}, m_own(reset), m_reset([](StaticState& self) { self.m_own(self.m_value); }) {
        Register();
    }
    StaticState(const StaticState&) = delete;
    StaticState& operator=(const StaticState&) = delete;

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }
    operator T&() { return m_value; }
    operator const T&() const { return m_value; }
    template <class U>
        requires std::assignable_from<T&, U&&>
    StaticState& operator=(U&& value) {
        m_value = std::forward<U>(value);
        return *this;
    }

private:
    void Register() {
        StaticResets::Register([](void* self) { auto& state = *static_cast<StaticState*>(self); state.m_reset(state); },
                               this);
    }

    T m_value;
    std::optional<T> m_initial;
    Factory m_fresh = nullptr;
    ResetFunction m_own = nullptr;
    void (*m_reset)(StaticState&);
};

}  // namespace engine
