/*
 * Stores the plane data handed over by the session and moves the object to match, when it has a
 * transform.
 */
#include "engine/planes/DetectedPlane.h"

#include "engine/core/Transform.h"

namespace engine {

void DetectedPlane::Set(int id, Vector3 center, Quaternion rotation, std::vector<Vector2> boundary) {
    m_id = id;
    m_center = center;
    m_rotation = rotation;
    m_boundary = std::move(boundary);
    if (Transform* t = GetTransform()) {
        t->SetPosition(center);
        t->SetRotation(rotation);
    }
}

}  // namespace engine
