#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {
namespace {

// Weak handles: a world reset frees components without disabling them first.
std::vector<Ref<Collider>>& Registry() {
    static std::vector<Ref<Collider>> list;
    return list;
}

}  // namespace

void Collider::OnEnable() {
    Ref<Collider> self(this);
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void Collider::OnDisable() {
    Ref<Collider> self(this);
    std::erase(Registry(), self);
}

std::vector<Collider*> Collider::ActiveColliders() {
    auto& list = Registry();
    std::erase_if(list, [](const Ref<Collider>& r) { return !r.IsAlive(); });
    std::vector<Collider*> out;
    out.reserve(list.size());
    for (const Ref<Collider>& r : list) {
        Collider* c = r.Get();
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Collider::ResetForTests() { Registry().clear(); }

}  // namespace engine
