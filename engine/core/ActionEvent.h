#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// A widget's event (a button's click, a slider's change), raised only by its Owner: Invoke is
// private and befriends Owner. Calls bound by a template and listeners added by code are kept
// apart: RemoveAllListeners drops only the code-added ones. Either kind is tied to an object
// (the bound call to its target, a listener to its owner) and is dropped, never called, once
// that object is destroyed.
template <class Owner, class... Args>
class ActionEvent {
public:
    // The token (0 for an owner that is gone) removes the listener.
    int AddListener(Object* owner, std::function<void(Args...)> listener) {
        if (owner == nullptr || owner->IsDestroyed()) return 0;
        m_listeners.push_back({Ref<Object>(owner), std::move(listener), ++m_nextToken});
        return m_nextToken;
    }
    template <class T>
        requires std::is_base_of_v<Object, T>
    int AddListener(T* owner, void (T::*method)(Args...)) {
        return AddListener(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void RemoveListener(int token) {
        std::erase_if(m_listeners, [token](const Call& l) { return l.token == token; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }

    // A call bound by a template to a method of `target`.
    void AddPersistentCall(std::function<void(Args...)> call, Object* target) {
        m_persistent.push_back({Ref<Object>(target), std::move(call), 0});
    }
    size_t PersistentCallCount() {
        DropGone();
        return m_persistent.size();
    }
    size_t ListenerCount() {
        DropGone();
        return m_listeners.size();
    }

private:
    friend Owner;

    struct Call {
        Ref<Object> owner;
        std::function<void(Args...)> call;
        int token;
    };

    // Bound calls first, then listeners, each from a snapshot taken at the start.
    void Invoke(Args... args) {
        DropGone();
        auto persistent = m_persistent;
        auto listeners = m_listeners;
        for (auto& p : persistent) {
            if (p.owner.IsAlive()) p.call(args...);
        }
        for (auto& l : listeners) {
            if (l.owner.IsAlive()) l.call(args...);
        }
    }

    void DropGone() {
        auto gone = [](const Call& c) { return !c.owner.IsAlive(); };
        std::erase_if(m_persistent, gone);
        std::erase_if(m_listeners, gone);
    }

    std::vector<Call> m_persistent;
    std::vector<Call> m_listeners;
    int m_nextToken = 0;
};

}  // namespace engine
