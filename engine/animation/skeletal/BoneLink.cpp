#include "engine/animation/skeletal/BoneLink.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"

namespace engine::skeletal {

SkeletonAnimation* BoneLink::GetSkeleton() const {
    if (SkeletonAnimation* skeleton = m_skeleton.Get()) return skeleton;
    return GetComponentInParent<SkeletonAnimation>();
}

void BoneLink::SetSkeleton(SkeletonAnimation* skeleton) { m_skeleton = Ref<SkeletonAnimation>(skeleton); }

skeletal::Bone* BoneLink::GetBone() const {
    SkeletonAnimation* skeleton = GetSkeleton();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) return nullptr;
    return skeleton->Skeleton()->FindBone(m_boneName);
}

void BoneLink::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
