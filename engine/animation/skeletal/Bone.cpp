/*
 * Keeps a bone's local pose and derives from it a 2x2 matrix plus origin in skeleton space, which
 * the point conversions and world readers use. Setters and SetToSetupPose touch local values only,
 * so the world side stays as it was until UpdateWorldTransform runs. That call reads the parent's
 * stored matrix, so parents must be updated before their children.
 */
#include "engine/animation/skeletal/Bone.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::skeletal {

Bone::Bone(const BoneData& data, Bone* parent) : m_data(&data), m_parent(parent) { SetToSetupPose(); }

void Bone::SetToSetupPose() {
    m_x = m_data->x;
    m_y = m_data->y;
    m_rotation = m_data->rotation;
    m_scaleX = m_data->scaleX;
    m_scaleY = m_data->scaleY;
}

float Bone::WorldRotation() const { return std::atan2(m_c, m_a) * Mathf::Rad2Deg; }

// Length of the matrix column, so a mirrored bone reports a positive scale: a root with scaleX -2
// under skeleton scale 1 gives 2.
float Bone::WorldScaleX() const { return std::sqrt(m_a * m_a + m_c * m_c); }

float Bone::WorldScaleY() const { return std::sqrt(m_b * m_b + m_d * m_d); }

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {m_a * local.x + m_b * local.y + m_worldX, m_c * local.x + m_d * local.y + m_worldY};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    float determinant = m_a * m_d - m_b * m_c;
    if (determinant == 0) return {};
    float x = world.x - m_worldX;
    float y = world.y - m_worldY;
    return {(x * m_d - y * m_b) / determinant, (y * m_a - x * m_c) / determinant};
}

void Bone::UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY) {
    float radians = m_rotation * Mathf::Deg2Rad;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    float la = cosine * m_scaleX;
    float lb = -sine * m_scaleY;
    float lc = sine * m_scaleX;
    float ld = cosine * m_scaleY;
    if (m_parent == nullptr) {
        m_a = la * skeletonScaleX;
        m_b = lb * skeletonScaleX;
        m_c = lc * skeletonScaleY;
        m_d = ld * skeletonScaleY;
        m_worldX = m_x * skeletonScaleX;
        m_worldY = m_y * skeletonScaleY;
        return;
    }
    const Bone& p = *m_parent;
    m_a = p.m_a * la + p.m_b * lc;
    m_b = p.m_a * lb + p.m_b * ld;
    m_c = p.m_c * la + p.m_d * lc;
    m_d = p.m_c * lb + p.m_d * ld;
    // The bone's position is a point in the parent's space. Under a parent at the origin turned 90
    // degrees (a 0, b -1, c 1, d 0), local (5, 0) lands at (0, 5).
    m_worldX = p.m_a * m_x + p.m_b * m_y + p.m_worldX;
    m_worldY = p.m_c * m_x + p.m_d * m_y + p.m_worldY;
}

}  // namespace engine::skeletal
