#include "engine/animation/skeletal/SkeletalTypes.h"

#include "engine/animation/skeletal/BoneFollower.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/scene/FieldCodec.h"

#include <type_traits>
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

// A field written through the component's setter, so its checks apply to content too.
template <class T, class V>
auto Setter(void (T::*set)(V)) {
    return [set](T& target, const Json& value, LoadContext& context) {
        std::decay_t<V> read{};
        if (!FieldCodec<std::decay_t<V>>::Read(value, read, context)) return false;
        (target.*set)(std::move(read));
        return true;
    };
}

// "skeletonAnimation": "@Path" to the skeleton; left out, the nearest one above is used.
template <class T>
bool ReadSkeleton(T& target, const Json& value, LoadContext& context) {
    Ref<SkeletonAnimation> skeleton;
    if (!FieldCodec<Ref<SkeletonAnimation>>::Read(value, skeleton, context)) return false;
    target.SetSkeleton(skeleton.Get());
    return true;
}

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
        .Field("skeletonAnimation", ReadSkeleton<BoneLink>)
        .Field("boneName", Setter(&BoneLink::SetBoneName))
        .Field("mode", Setter(&BoneLink::SetMode))
        .Field("position", Setter(&BoneLink::SetUsePosition))
        .Field("rotation", Setter(&BoneLink::SetUseRotation))
        .Field("scale", Setter(&BoneLink::SetUseScale));

    registry.Add<BoneFollower>("BoneFollower")
        .Field("skeletonAnimation", ReadSkeleton<BoneFollower>)
        .Field("boneName", Setter(&BoneFollower::SetBoneName))
        .Field("followPosition", Setter(&BoneFollower::SetFollowPosition))
        .Field("followRotation", Setter(&BoneFollower::SetFollowRotation))
        .Field("followScale", Setter(&BoneFollower::SetFollowScale));

    registry.Add<BoneNodeSpawner>("BoneNodeSpawner").Field("skeletonAnimation", ReadSkeleton<BoneNodeSpawner>);

    registry.Add<BoundingBoxFollower>("BoundingBoxFollower")
        .Field("skeletonAnimation", ReadSkeleton<BoundingBoxFollower>)
        .Field("slotName", Setter(&BoundingBoxFollower::SetSlotName))
        .Field("isTrigger", Setter(&BoundingBoxFollower::SetIsTrigger))
        .Method("Initialize", &BoundingBoxFollower::Initialize);
}

}  // namespace engine
