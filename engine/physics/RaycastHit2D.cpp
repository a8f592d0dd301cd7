/*
 * Resolves a 2D hit's weak collider reference at each call. A default hit, or one whose collider
 * has been destroyed, yields null from the accessors and so tests false.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D* RaycastHit2D::GetCollider() const { return m_collider.Get(); }

Transform* RaycastHit2D::GetTransform() const {
    Collider2D* c = m_collider.Get();
    return c != nullptr ? c->GetTransform() : nullptr;
}

GameObject* RaycastHit2D::GetGameObject() const {
    Collider2D* c = m_collider.Get();
    return c != nullptr ? c->GetGameObject() : nullptr;
}

void RaycastHit2D::SetCollider(Collider2D* collider) { m_collider = Ref<Collider2D>(collider); }

}  // namespace engine
