#pragma once

#include "engine/animation/skeletal/Bone.h"

namespace engine {
class Transform;
}

namespace engine::skeletal {

class SkeletonAnimation;

// Carries a pose between a bone (skeleton space: the skeleton object's local XY plane) and a
// scene node.
class BoneSpace {
public:
    // Moves `node` onto the bone: world position (the node keeps its world depth), rotation
    // about the skeleton's z axis, and a local scale giving the bone's world scale.
    static void Follow(const SkeletonAnimation& skeleton, const Bone& bone, Transform& node, bool position,
                       bool rotation, bool scale);
    // Sets the bone's local values so that it lies where `node` is. Needs the world transform
    // of the bone's parent to be current. Nothing changes while the skeleton object has a
    // zero scale (no skeleton space to map into).
    static void Override(const SkeletonAnimation& skeleton, Bone& bone, const Transform& node, bool position,
                         bool rotation, bool scale);
};

}  // namespace engine::skeletal
