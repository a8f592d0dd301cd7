/*
 * Exposes the UI skeleton's fields to templates, and on waking registers it with SkeletalSystem
 * and builds its skeleton.
 */
#include "engine/animation/skeletal/SkeletonGraphic.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) {
    DescribePlayer(type);
    type.Field("color", Setter(&Graphic::SetColor)).Field("raycastTarget", Setter(&Graphic::SetRaycastTarget));
}

void SkeletonGraphic::Awake() {
    SkeletalSystem::Register(this);
    // Passing false keeps a skeleton that was already built before waking.
    Initialize(false);
}

}  // namespace engine::skeletal
