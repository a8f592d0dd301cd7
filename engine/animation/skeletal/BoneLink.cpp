/*
 * Exposes the link's settings as scene fields and registers it on Awake with SkeletalSystem, which
 * reads the mode on each Advance, so a link can change direction between frames without
 * registering again.
 */
#include "engine/animation/skeletal/BoneLink.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void BoneLink::Describe(TypeBuilder<BoneLink>& type) {
    type.Field("skeletonAnimation", Setter(&BoneLink::SetSkeleton))
        .Field("boneName", Setter(&BoneLink::SetBoneName))
        .Field("mode", Setter(&BoneLink::SetMode))
        .Field("position", Setter(&BoneLink::SetUsePosition))
        .Field("rotation", Setter(&BoneLink::SetUseRotation))
        .Field("scale", Setter(&BoneLink::SetUseScale));
}

void BoneLink::Awake() { SkeletalSystem::Register(this); }

}  // namespace engine::skeletal
