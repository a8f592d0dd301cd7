#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// The scene object of a plane the session detected. Hiding or moving the object does not
// change the session's plane: ray casts use the session's data.
class DetectedPlane : public Component {
public:
    int Id() const { return m_id; }
    Vector3 Center() const { return m_center; }
    Quaternion Rotation() const { return m_rotation; }
    Vector3 Normal() const { return m_rotation * Vector3::Up(); }
    // The boundary polygon in plane space: (x, z) around the centre, in order.
    const std::vector<Vector2>& Boundary() const { return m_boundary; }

    // Session side.
    void Set(int id, Vector3 center, Quaternion rotation, std::vector<Vector2> boundary);

private:
    int m_id = 0;
    Vector3 m_center;
    Quaternion m_rotation;
    std::vector<Vector2> m_boundary;
};

}  // namespace engine
