/*
 * Resolves a 3D hit's weak collider reference at each call, so the transform and object accessors
 * return null once the collider is gone instead of following a stale pointer.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

Collider* RaycastHit::GetCollider() const { return m_collider.Get(); }

Transform* RaycastHit::GetTransform() const {
    Collider* c = m_collider.Get();
    return c != nullptr ? c->GetTransform() : nullptr;
}

GameObject* RaycastHit::GetGameObject() const {
    Collider* c = m_collider.Get();
    return c != nullptr ? c->GetGameObject() : nullptr;
}

void RaycastHit::SetCollider(Collider* collider) { m_collider = Ref<Collider>(collider); }

}  // namespace engine
