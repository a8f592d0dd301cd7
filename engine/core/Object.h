#pragma once

#include <cstdint>

namespace engine {

// Base of everything a Ref<T> can point to. Each live object holds a slot in a table of
// generations; destroying it bumps the generation, so every handle to it reads empty at once.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }
    // Increasing in creation order; never reused.
    int64_t InstanceId() const { return m_instanceId; }
    bool IsDestroyed() const { return m_destroyed; }

    // The live object in a slot with that generation, or null.
    static Object* Lookup(uint32_t slot, uint32_t generation);

private:
    // Only the world destroys: handles read empty from here on; memory stays until the owner
    // frees it.
    friend class World;
    void MarkDestroyed();

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    int64_t m_instanceId = 0;
    bool m_destroyed = false;
};

}  // namespace engine
