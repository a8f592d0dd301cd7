#include "engine/animation/skeletal/SkeletalTypes.h"

#include "engine/animation/skeletal/BoneFollower.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/scene/FieldSetter.h"

#include <utility>

namespace engine {

template <>
struct EnumNames<skeletal::BoneLinkMode> {
    static constexpr std::pair<const char*, skeletal::BoneLinkMode> values[] = {
        {"Follow", skeletal::BoneLinkMode::Follow},
        {"Override", skeletal::BoneLinkMode::Override},
    };
};

namespace {

using namespace skeletal;

template <class T>
void PlayerFields(TypeBuilder<T>& type) {
    type.Field("skeletonDataAsset", Setter(&SkeletonPlayer::SetSkeletonDataAsset))
        .Field("initialSkinName", Setter(&SkeletonPlayer::SetInitialSkinName))
        .Field("startingAnimation", Setter(&SkeletonPlayer::SetStartingAnimation))
        .Field("startingLoop", Setter(&SkeletonPlayer::SetStartingLoop))
        .Field("timeScale", Setter(&SkeletonPlayer::SetTimeScale))
        .Method("Initialize", &SkeletonPlayer::Initialize);
}

}  // namespace

void RegisterSkeletalTypes(TypeRegistry& registry) {
    auto animation = registry.Add<SkeletonAnimation, Renderer>("SkeletonAnimation");
    PlayerFields(animation);
    animation.Field("sortingOrder", Setter(&Renderer::SetSortingOrder));

    auto graphic = registry.Add<SkeletonGraphic, Graphic>("SkeletonGraphic");
    PlayerFields(graphic);
    graphic.Field("color", Setter(&Graphic::SetColor)).Field("raycastTarget", Setter(&Graphic::SetRaycastTarget));

    registry.Add<BoneLink>("BoneLink")
        .Field("skeletonAnimation", Setter(&BoneLink::SetSkeleton))
        .Field("boneName", Setter(&BoneLink::SetBoneName))
        .Field("mode", Setter(&BoneLink::SetMode))
        .Field("position", Setter(&BoneLink::SetUsePosition))
        .Field("rotation", Setter(&BoneLink::SetUseRotation))
        .Field("scale", Setter(&BoneLink::SetUseScale));

    registry.Add<BoneFollower>("BoneFollower")
        .Field("skeletonAnimation", Setter(&BoneFollower::SetSkeleton))
        .Field("boneName", Setter(&BoneFollower::SetBoneName))
        .Field("followPosition", Setter(&BoneFollower::SetFollowPosition))
        .Field("followRotation", Setter(&BoneFollower::SetFollowRotation))
        .Field("followScale", Setter(&BoneFollower::SetFollowScale));

    registry.Add<BoneNodeSpawner>("BoneNodeSpawner").Field("skeletonAnimation", Setter(&BoneNodeSpawner::SetSkeleton));

    registry.Add<BoundingBoxFollower>("BoundingBoxFollower")
        .Field("skeletonAnimation", Setter(&BoundingBoxFollower::SetSkeleton))
        .Field("slotName", Setter(&BoundingBoxFollower::SetSlotName))
        .Field("isTrigger", Setter(&BoundingBoxFollower::SetIsTrigger))
        .Method("Initialize", &BoundingBoxFollower::Initialize);
}

}  // namespace engine
