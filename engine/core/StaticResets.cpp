#include "engine/core/StaticResets.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
    StaticResets::ResetFunction reset;
    void* target;
};

struct Registry {
    // Statics are first used on the main thread, but the local host's threads may be the
    // first to reach one (the file hooks).
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& Entries() {
    static Registry registry;
    return registry;
}

}  // namespace

void StaticResets::Register(ResetFunction reset, void* target) {
    auto& registry = Entries();
    std::lock_guard lock(registry.mutex);
    registry.entries.push_back({reset, target});
}

void StaticResets::ResetAll() {
    auto& registry = Entries();
    size_t count = 0;
    {
        std::lock_guard lock(registry.mutex);
        count = registry.entries.size();
    }
    for (size_t i = count; i-- > 0;) {
        Entry entry;
        {
            std::lock_guard lock(registry.mutex);
            entry = registry.entries[i];
        }
        entry.reset(entry.target);
    }
}

}  // namespace engine
