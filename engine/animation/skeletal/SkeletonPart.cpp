/*
 * Resolves which world skeleton a component works with and looks up bones in it, tolerating a
 * skeleton that is absent or not yet initialised.
 */
#include "engine/animation/skeletal/SkeletonPart.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"

namespace engine::skeletal {

SkeletonAnimation* SkeletonPart::GetSkeleton() const {
    if (SkeletonAnimation* skeleton = m_skeleton.Get()) return skeleton;
    // Searched on each call and not stored, so a later change of parent is picked up.
    return GetComponentInParent<SkeletonAnimation>();
}

void SkeletonPart::SetSkeleton(SkeletonAnimation* skeleton) { m_skeleton = Ref<SkeletonAnimation>(skeleton); }

Bone* SkeletonPart::FindBone(const std::string& name) const {
    SkeletonAnimation* skeleton = GetSkeleton();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) return nullptr;
    return skeleton->Skeleton()->FindBone(name);
}

}  // namespace engine::skeletal
