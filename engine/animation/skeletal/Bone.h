#pragma once

#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine::skeletal {

// A bone of a skeleton instance: local values (relative to the parent) and the world
// transform last computed by Skeleton::UpdateWorldTransform. "World" here is skeleton
// space; placing the skeleton in the scene is the owner's business.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent);

    const BoneData& Data() const { return *m_data; }
    const std::string& Name() const { return m_data->name; }
    int Index() const { return m_data->index; }
    Bone* Parent() const { return m_parent; }

    float X() const { return m_x; }
    float Y() const { return m_y; }
    float Rotation() const { return m_rotation; }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void SetPosition(float x, float y) { m_x = x; m_y = y; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    void SetScale(float scaleX, float scaleY) { m_scaleX = scaleX; m_scaleY = scaleY; }
    void SetToSetupPose();

    // World matrix [A B; C D] maps bone-local directions to skeleton space.
    float A() const { return m_a; }
    float B() const { return m_b; }
    float C() const { return m_c; }
    float D() const { return m_d; }
    float WorldX() const { return m_worldX; }
    float WorldY() const { return m_worldY; }
    Vector2 WorldPosition() const { return {m_worldX, m_worldY}; }
    // Direction of the bone's local x axis, degrees counter-clockwise.
    float WorldRotation() const;
    float WorldScaleX() const;
    float WorldScaleY() const;

    Vector2 LocalToWorld(Vector2 local) const;
    // Inverse of LocalToWorld; a degenerate (zero-scale) bone gives its own origin.
    Vector2 WorldToLocal(Vector2 world) const;

    // Parent world first; the skeleton's scale applies to roots.
    void UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY);

private:
    const BoneData* m_data;
    Bone* m_parent;
    float m_x = 0;
    float m_y = 0;
    float m_rotation = 0;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_a = 1;
    float m_b = 0;
    float m_c = 0;
    float m_d = 1;
    float m_worldX = 0;
    float m_worldY = 0;
};

}  // namespace engine::skeletal
