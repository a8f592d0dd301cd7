#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

// One number for a slot and generation: a handle's identity as a hash or map key.
inline uint64_t HandleKey(uint32_t slot, uint32_t generation) { return (uint64_t(slot) << 32) | generation; }

// A weak, generational handle: the only way to hold an object or component outside its
// owner. It reads empty as soon as the target is destroyed, so every use goes through Get().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr && !target->IsDestroyed()) {
            m_slot = target->Slot();
            m_generation = target->Generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (m_generation == 0) return nullptr;
        return static_cast<T*>(Object::Lookup(m_slot, m_generation));
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { *this = Ref(); }

    // Same target (two empty handles compare equal, as do two handles to the same dead one).
    bool operator==(const Ref& other) const {
        return m_slot == other.m_slot && m_generation == other.m_generation;
    }
    bool operator==(const T* other) const { return Get() == other; }

    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<uint64_t>()(engine::HandleKey(ref.Slot(), ref.Generation()));
    }
};
