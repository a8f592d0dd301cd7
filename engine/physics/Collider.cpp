#include "engine/physics/Collider.h"

#include "engine/core/EnabledList.h"

namespace engine {
namespace {

EnabledList<Collider>& Registry() {
    static EnabledList<Collider> list;
    return list;
}

}  // namespace

void Collider::OnEnable() { Registry().Add(this); }

void Collider::OnDisable() { Registry().Remove(this); }

std::vector<Collider*> Collider::ActiveColliders() { return Registry().Live(); }

void Collider::ResetForTests() { Registry().Clear(); }

}  // namespace engine
