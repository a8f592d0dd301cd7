/*
 * Exposes the follower's settings as scene fields and registers it on Awake with SkeletalSystem,
 * whose Advance moves the node in the follow pass, after bone overrides have settled the
 * skeleton's pose.
 */
#include "engine/animation/skeletal/BoneFollower.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
    type.Field("skeletonAnimation", Setter(&BoneFollower::SetSkeleton))
        .Field("boneName", Setter(&BoneFollower::SetBoneName))
        .Field("followPosition", Setter(&BoneFollower::SetFollowPosition))
        .Field("followRotation", Setter(&BoneFollower::SetFollowRotation))
        .Field("followScale", Setter(&BoneFollower::SetFollowScale));
}

void BoneFollower::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
