#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Multicast event. A subscriber is identified by (owner, method), so subscribing twice is a
// no-op and removing an absent subscriber is harmless. Raising walks a snapshot: handlers
// subscribed when the raise began are called if their owner is still alive; owners that
// have been destroyed are skipped and dropped, so no call reaches a dead component.
template <class... Args>
class Event {
public:
    template <class T>
        requires std::is_base_of_v<Object, T>
    void Subscribe(T* owner, void (T::*method)(Args...)) {
        if (owner == nullptr || owner->IsDestroyed()) return;
        std::string key = MethodKey(method);
        if (Find(owner->Slot(), owner->Generation(), key) != m_entries.end()) return;
        Entry entry;
        entry.owner = Ref<Object>(owner);
        entry.hasOwner = true;
        entry.key = std::move(key);
        entry.call = [owner, method](Args... args) { (owner->*method)(args...); };
        m_entries.push_back(std::move(entry));
    }

    template <class T>
        requires std::is_base_of_v<Object, T>
    void Unsubscribe(T* owner, void (T::*method)(Args...)) {
        if (owner == nullptr) return;
        auto it = Find(owner->Slot(), owner->Generation(), MethodKey(method));
        if (it != m_entries.end()) m_entries.erase(it);
    }

    // Plain functions (static handlers) are identified by their address.
    void Subscribe(void (*function)(Args...)) {
        std::string key = FunctionKey(function);
        if (Find(0, 0, key) != m_entries.end()) return;
        Entry entry;
        entry.key = std::move(key);
        entry.call = function;
        m_entries.push_back(std::move(entry));
    }
    void Unsubscribe(void (*function)(Args...)) {
        auto it = Find(0, 0, FunctionKey(function));
        if (it != m_entries.end()) m_entries.erase(it);
    }

    // Lambdas get a token; an owner, when given, ties the subscription to its life.
    int Subscribe(std::function<void(Args...)> call, Object* owner = nullptr) {
        Entry entry;
        entry.token = ++m_nextToken;
        entry.key = '#' + std::to_string(entry.token);
        if (owner != nullptr) {
            entry.owner = Ref<Object>(owner);
            entry.hasOwner = true;
        }
        entry.call = std::move(call);
        m_entries.push_back(std::move(entry));
        return m_nextToken;
    }
    void Unsubscribe(int token) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->token == token) {
                m_entries.erase(it);
                return;
            }
        }
    }

    void Invoke(Args... args) {
        DropDead();
        auto snapshot = m_entries;
        for (auto& entry : snapshot) {
            if (entry.hasOwner && !entry.owner.IsAlive()) continue;
            entry.call(args...);
        }
        DropDead();
    }

    size_t Count() {
        DropDead();
        return m_entries.size();
    }
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        Ref<Object> owner;
        bool hasOwner = false;
        std::string key;
        int token = 0;
        std::function<void(Args...)> call;
    };

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(typeid(M).name());
        key += '|';
        key.append(reinterpret_cast<const char*>(&method), sizeof(method));
        return key;
    }
    template <class F>
    static std::string FunctionKey(F function) {
        std::string key("fn|");
        key.append(reinterpret_cast<const char*>(&function), sizeof(function));
        return key;
    }

    typename std::vector<Entry>::iterator Find(uint32_t slot, uint32_t generation, const std::string& key) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            bool sameOwner = it->hasOwner ? (it->owner.Slot() == slot && it->owner.Generation() == generation)
                                          : (slot == 0 && generation == 0);
            if (sameOwner && it->key == key) return it;
        }
        return m_entries.end();
    }

    void DropDead() {
        std::erase_if(m_entries, [](const Entry& e) { return e.hasOwner && !e.owner.IsAlive(); });
    }

    std::vector<Entry> m_entries;
    int m_nextToken = 0;
};

}  // namespace engine
