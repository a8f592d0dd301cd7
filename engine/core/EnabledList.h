#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

// The components of one kind in the order they were enabled; each adds itself in OnEnable
// and removes itself in OnDisable. Held by handle, since a reset of the statics frees objects
// without their OnDisable.
template <class T>
class EnabledList {
public:
    void Add(T* component) {
        Ref<T> ref(component);
        if (std::find(m_list.begin(), m_list.end(), ref) == m_list.end()) m_list.push_back(ref);
    }
    void Remove(T* component) { std::erase(m_list, Ref<T>(component)); }

    // Those enabled on an active object.
    std::vector<T*> Live() {
        Prune();
        std::vector<T*> out;
        out.reserve(m_list.size());
        for (const Ref<T>& ref : m_list) {
            if (T* component = ref.Get(); component->IsActiveAndEnabled()) out.push_back(component);
        }
        return out;
    }
    // Every one not destroyed, by handle: a copy to walk while the walk may destroy some.
    std::vector<Ref<T>> Handles() {
        Prune();
        return m_list;
    }

private:
    void Prune() {
        std::erase_if(m_list, [](const Ref<T>& ref) { return !ref.IsAlive(); });
    }

    std::vector<Ref<T>> m_list;
};

}  // namespace engine
