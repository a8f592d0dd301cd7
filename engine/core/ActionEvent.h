#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {

// A widget's event (a button's click, a slider's change). Calls bound by a template and
// listeners added by code are kept apart: RemoveAllListeners drops only the code-added ones.
template <class... Args>
class ActionEvent {
public:
    int AddListener(std::function<void(Args...)> listener) {
        m_listeners.push_back({++m_nextToken, std::move(listener)});
        return m_nextToken;
    }
    void RemoveListener(int token) {
        std::erase_if(m_listeners, [token](const Listener& l) { return l.token == token; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }

    // A call bound by a template; it is skipped once its target is destroyed.
    void AddPersistentCall(std::function<void(Args...)> call, Object* target) {
        m_persistent.push_back({Ref<Object>(target), std::move(call)});
    }
    size_t PersistentCallCount() const { return m_persistent.size(); }
    size_t ListenerCount() const { return m_listeners.size(); }

    // Bound calls first, then listeners, each from a snapshot taken at the start.
    void Invoke(Args... args) {
        auto persistent = m_persistent;
        auto listeners = m_listeners;
        for (auto& p : persistent) {
            if (p.target.IsAlive()) p.call(args...);
        }
        for (auto& l : listeners) l.call(args...);
    }

private:
    struct Persistent {
        Ref<Object> target;
        std::function<void(Args...)> call;
    };
    struct Listener {
        int token;
        std::function<void(Args...)> call;
    };
    std::vector<Persistent> m_persistent;
    std::vector<Listener> m_listeners;
    int m_nextToken = 0;
};

}  // namespace engine
