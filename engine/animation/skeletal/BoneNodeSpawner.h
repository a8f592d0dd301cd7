#pragma once

#include "engine/animation/skeletal/SkeletonPart.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::skeletal {

// The skeleton's companion that makes scene nodes for its bones.
class BoneNodeSpawner : public SkeletonPart {
public:
    static void Describe(TypeBuilder<BoneNodeSpawner>& type);

    // A new node named after the bone below `parent` (null: the skeleton's node), on the
    // parent's layer, with a follow-mode bone link on position, rotation and scale, placed
    // on the bone now. Null when the skeleton is missing or uninitialised or has no such bone.
    GameObject* SpawnBoneNode(const std::string& boneName, Transform* parent = nullptr);
};

}  // namespace engine::skeletal
