/*
 * Converts between a bone's skeleton-space pose and a node's scene pose, using the skeleton
 * object's transform as the bridge. Follow reads the bone's world values and writes the node;
 * Override reads the node and writes the bone's local values, dividing out whatever the parent
 * bone or the skeleton's scale will multiply back in. After Override the bone's own world
 * transform is stale until the skeleton is updated.
 */
#include "engine/animation/skeletal/BoneSpace.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine::skeletal {
namespace {

// A zero denominator keeps the caller's fallback, here the value already set, instead of spreading
// infinity or NaN into a transform.
float Ratio(float numerator, float denominator, float fallback) {
    return denominator != 0 ? numerator / denominator : fallback;
}

}  // namespace

void BoneSpace::Follow(const SkeletonAnimation& skeleton, const Bone& bone, Transform& node, bool position,
                       bool rotation, bool scale) {
    const Transform& space = *skeleton.GetTransform();
    if (rotation) node.SetRotation(space.Rotation() * Quaternion::Euler(0, 0, bone.WorldRotation()));
    if (scale) {
        Vector3 own = space.LossyScale();
        Vector3 parent = node.Parent() != nullptr ? node.Parent()->LossyScale() : Vector3::One();
        Vector3 local = node.LocalScale();
        // The parent's scale is divided out because only a local scale can be set. With skeleton
        // scale 2, bone scale 1.5 and parent scale 3, the local scale is 2 * 1.5 / 3 = 1.
        local.x = Ratio(own.x * bone.WorldScaleX(), parent.x, local.x);
        local.y = Ratio(own.y * bone.WorldScaleY(), parent.y, local.y);
        node.SetLocalScale(local);
    }
    if (position) {
        Vector3 world = space.TransformPoint(Vector3(bone.WorldX(), bone.WorldY(), 0));
        world.z = node.Position().z;
        node.SetPosition(world);
    }
}

void BoneSpace::Override(const SkeletonAnimation& skeleton, Bone& bone, const Transform& node, bool position,
                         bool rotation, bool scale) {
    const Transform& space = *skeleton.GetTransform();
    const Skeleton* owner = skeleton.Skeleton();
    Vector3 own = space.LossyScale();
    // The scale step below divides by own.x and own.y without a fallback.
    if (owner == nullptr || own.x == 0 || own.y == 0 || own.z == 0) return;
    const Bone* parent = bone.Parent();
    if (position) {
        Vector3 at = space.InverseTransformPoint(node.Position());
        if (parent != nullptr) {
            Vector2 local = parent->WorldToLocal({at.x, at.y});
            bone.SetPosition(local.x, local.y);
        } else {
            // Undoes the multiplication by skeleton scale that a root gets in
            // UpdateWorldTransform: at.x 6 with scale 2 stores x 3.
            bone.SetPosition(Ratio(at.x, owner->ScaleX(), bone.X()), Ratio(at.y, owner->ScaleY(), bone.Y()));
        }
    }
    if (rotation) {
        float angle = (Quaternion::Inverse(space.Rotation()) * node.Rotation()).EulerAngles().z;
        bone.SetRotation(angle - (parent != nullptr ? parent->WorldRotation() : 0.0f));
    }
    if (scale) {
        Vector3 lossy = node.LossyScale();
        float worldX = lossy.x / own.x;
        float worldY = lossy.y / own.y;
        // A root has the skeleton's scale above it instead of a parent bone. The absolute value
        // matches WorldScaleX, which is a length and has no sign.
        float parentX = parent != nullptr ? parent->WorldScaleX() : std::abs(owner->ScaleX());
        float parentY = parent != nullptr ? parent->WorldScaleY() : std::abs(owner->ScaleY());
        bone.SetScale(Ratio(worldX, parentX, bone.ScaleX()), Ratio(worldY, parentY, bone.ScaleY()));
    }
}

}  // namespace engine::skeletal
