#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Multicast event, raised only by its Owner: Invoke is private and befriends Owner, so any
// code may subscribe but none other can raise. A subscriber is identified by (owner, method),
// so subscribing twice is a no-op and removing an absent subscriber is harmless. Every
// subscriber but a plain function has an owner: raising walks a snapshot, calls handlers
// subscribed when the raise began if their owner is still alive, and drops those whose owner
// has been destroyed, so no call reaches a dead object. Subscriptions are found by identity,
// not searched for, so many owners come and go cheaply.
template <class Owner, class... Args>
class Event {
public:
    Event() = default;
    // Subscriptions belong to one event: it moves, but a copy would share them.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    template <class T>
        requires std::is_base_of_v<Object, T>
    void Subscribe(T* owner, void (T::*method)(Args...)) {
        if (owner == nullptr || owner->IsDestroyed()) return;
        Key key = MakeKey(HandleKey(owner->Slot(), owner->Generation()), method);
        if (m_index.contains(key)) return;
        Add(key, Ref<Object>(owner), true, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    template <class T>
        requires std::is_base_of_v<Object, T>
    void Unsubscribe(T* owner, void (T::*method)(Args...)) {
        if (owner == nullptr) return;
        Remove(MakeKey(HandleKey(owner->Slot(), owner->Generation()), method));
    }

    // Static handlers of static classes, identified by their address; they have no owner to
    // outlive. Only a named function fits: a lambda needs an owner.
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    void Subscribe(F function) {
        Key key = MakeKey(0, function);
        if (m_index.contains(key)) return;
        Add(key, Ref<Object>(), false, function);
    }
    void Unsubscribe(void (*function)(Args...)) { Remove(MakeKey(0, function)); }

    // A lambda is tied to its owner and dropped once the owner is destroyed; the token (0 for
    // an owner that is gone) unsubscribes it.
    int Subscribe(Object* owner, std::function<void(Args...)> call) {
        if (owner == nullptr || owner->IsDestroyed()) return 0;
        int token = ++m_nextToken;
        Add(MakeKey(0, token), Ref<Object>(owner), true, std::move(call));
        return token;
    }
    void Unsubscribe(int token) { Remove(MakeKey(0, token)); }

    size_t Count() {
        DropGone();
        return m_index.size();
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
        m_removed = 0;
    }

private:
    friend Owner;

    void Invoke(Args... args) {
        DropGone();
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(m_index.size());
        for (const auto& entry : m_entries) {
            if (!entry->removed) snapshot.push_back(entry);
        }
        for (const auto& entry : snapshot) {
            if (entry->hasOwner && !entry->owner.IsAlive()) continue;
            entry->call(args...);
        }
        DropGone();
    }

    // Owner handle (0 for none), the type of the method, function or token, and its bits.
    struct Key {
        uint64_t owner = 0;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 16> bits{};
        bool operator==(const Key& other) const {
            return owner == other.owner && bits == other.bits && *type == *other.type;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            uint64_t words[2];
            std::memcpy(words, key.bits.data(), sizeof(words));
            size_t h = std::hash<uint64_t>()(key.owner);
            for (uint64_t w : words) h ^= std::hash<uint64_t>()(w) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            return h;
        }
    };
    struct Entry {
        Key key;
        Ref<Object> owner;
        bool hasOwner = false;
        bool removed = false;  // unsubscribed; still called by a raise that began before
        std::function<void(Args...)> call;
    };

    template <class V>
    static Key MakeKey(uint64_t owner, V value) {
        static_assert(sizeof(V) <= sizeof(Key::bits));
        Key key;
        key.owner = owner;
        key.type = &typeid(V);
        std::memcpy(key.bits.data(), &value, sizeof(V));
        return key;
    }

    void Add(const Key& key, Ref<Object> owner, bool hasOwner, std::function<void(Args...)> call) {
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->owner = owner;
        entry->hasOwner = hasOwner;
        entry->call = std::move(call);
        m_index.emplace(key, entry.get());
        m_entries.push_back(std::move(entry));
    }

    void Remove(const Key& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return;
        it->second->removed = true;
        m_index.erase(it);
        // Removed entries are dropped in one pass once they are half the list.
        if (++m_removed * 2 > m_entries.size()) DropGone();
    }

    // Drops unsubscribed entries and those whose owner has been destroyed.
    void DropGone() {
        std::erase_if(m_entries, [this](const std::shared_ptr<Entry>& entry) {
            if (entry->removed) return true;
            if (!entry->hasOwner || entry->owner.IsAlive()) return false;
            m_index.erase(entry->key);
            return true;
        });
        m_removed = 0;
    }

    std::vector<std::shared_ptr<Entry>> m_entries;  // subscription order
    std::unordered_map<Key, Entry*, KeyHash> m_index;  // the entries not removed
    size_t m_removed = 0;
    int m_nextToken = 0;
};

}  // namespace engine
