#include "engine/animation/skeletal/BoneFollower.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"

namespace engine::skeletal {

SkeletonAnimation* BoneFollower::GetSkeleton() const {
    if (SkeletonAnimation* skeleton = m_skeleton.Get()) return skeleton;
    return GetComponentInParent<SkeletonAnimation>();
}

void BoneFollower::SetSkeleton(SkeletonAnimation* skeleton) { m_skeleton = Ref<SkeletonAnimation>(skeleton); }

skeletal::Bone* BoneFollower::GetBone() const {
    SkeletonAnimation* skeleton = GetSkeleton();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) return nullptr;
    return skeleton->Skeleton()->FindBone(m_boneName);
}

void BoneFollower::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
