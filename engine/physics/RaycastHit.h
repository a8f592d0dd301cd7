#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// One hit of a 3D ray cast. The collider is held weakly: it reads null once destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Collider* GetCollider() const;
    Transform* GetTransform() const;
    GameObject* GetGameObject() const;
    void SetCollider(Collider* collider);

private:
    Ref<Collider> m_collider;
};

}  // namespace engine
