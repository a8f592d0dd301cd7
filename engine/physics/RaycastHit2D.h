#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

// One hit of a 2D query; empty (false) when nothing was hit. The collider is held weakly.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    // distance / the query's length (0 for an unbounded query).
    float fraction = 0;

    Collider2D* GetCollider() const;
    Transform* GetTransform() const;
    GameObject* GetGameObject() const;
    void SetCollider(Collider2D* collider);
    explicit operator bool() const { return GetCollider() != nullptr; }

private:
    Ref<Collider2D> m_collider;
};

}  // namespace engine
