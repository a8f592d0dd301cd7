#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// Handles, not pointers: a test reset frees objects without their OnDisable.
std::vector<Ref<BaseRaycaster>>& List() {
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}

}  // namespace

void BaseRaycaster::OnEnable() {
    Ref<BaseRaycaster> self(this);
    if (std::find(List().begin(), List().end(), self) == List().end()) List().push_back(self);
}

void BaseRaycaster::OnDisable() {
    Ref<BaseRaycaster> self(this);
    std::erase(List(), self);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::Enabled() {
    static std::vector<BaseRaycaster*> live;
    live.clear();
    std::erase_if(List(), [](const Ref<BaseRaycaster>& r) { return !r.IsAlive(); });
    for (auto& r : List()) {
        if (BaseRaycaster* raycaster = r.Get(); raycaster->IsActiveAndEnabled()) live.push_back(raycaster);
    }
    return live;
}

void BaseRaycaster::ResetForTests() { List().clear(); }

}  // namespace engine
