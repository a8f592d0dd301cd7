/*
 * Gives each object a slot in one global table, so that a slot and generation can be resolved back
 * to the object while it lives. Construction reuses a freed slot before growing the table;
 * destruction empties the slot and raises its generation.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    // Starts at 1 because Ref takes generation 0 for the empty handle.
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<SlotEntry> entries;
    std::vector<uint32_t> freeSlots;
    int64_t nextInstanceId = 1;
};

// Never destroyed: objects owned by other statics may still be freed during exit.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    auto& table = Table();
    if (table.freeSlots.empty()) {
        m_slot = static_cast<uint32_t>(table.entries.size());
        table.entries.push_back({});
    } else {
        m_slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    table.entries[m_slot].object = this;
    m_generation = table.entries[m_slot].generation;
    m_instanceId = table.nextInstanceId++;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    // The destructor comes here again after an early mark; a second pass would list the slot as
    // free twice and let two objects share it.
    if (m_destroyed) return;
    m_destroyed = true;
    auto& table = Table();
    auto& entry = table.entries[m_slot];
    entry.object = nullptr;
    ++entry.generation;
    table.freeSlots.push_back(m_slot);
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    auto& table = Table();
    if (slot >= table.entries.size()) return nullptr;
    const auto& entry = table.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace engine
