/*
 * Creates a scene node for a named bone and ties it to that bone with a BoneLink, after checking
 * that the skeleton is initialised and has the bone, so a failed call leaves no node behind.
 */
#include "engine/animation/skeletal/BoneNodeSpawner.h"

#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneSpace.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void BoneNodeSpawner::Describe(TypeBuilder<BoneNodeSpawner>& type) {
    type.Field("skeletonAnimation", Setter(&BoneNodeSpawner::SetSkeleton));
}

GameObject* BoneNodeSpawner::SpawnBoneNode(const std::string& boneName, Transform* parent) {
    SkeletonAnimation* skeleton = GetSkeleton();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) {
        Debug::EngineLog("[BoneNodeSpawner] " + Name() + ": no initialised skeleton to spawn " + boneName + " from");
        return nullptr;
    }
    Bone* bone = skeleton->Skeleton()->FindBone(boneName);
    if (bone == nullptr) return nullptr;
    if (parent == nullptr) parent = skeleton->GetTransform();
    GameObject* node = GameObject::Create(boneName, parent);
    node->SetLayer(parent->GetGameObject()->Layer());
    BoneLink* link = node->AddComponent<BoneLink>();
    link->SetSkeleton(skeleton);
    link->SetBoneName(boneName);
    link->SetMode(BoneLinkMode::Follow);
    // Places the node at once; otherwise it would stay at its creation pose until a later
    // SkeletalSystem::Advance handles the link. The three flags match the link's defaults, so that
    // later pass applies the same channels.
    BoneSpace::Follow(*skeleton, *bone, *node->GetTransform(), true, true, true);
    return node;
}

}  // namespace engine::skeletal
