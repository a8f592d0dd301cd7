/*
 * Puts a skeleton into the scene as a renderer: it exposes the template fields, hooks the object
 * into SkeletalSystem when it awakes, and derives its local bounds from the pose as it stands at
 * the call.
 */
#include "engine/animation/skeletal/SkeletonAnimation.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
    DescribePlayer(type);
    type.Field("sortingOrder", Setter(&Renderer::SetSortingOrder));
}

Bounds SkeletonAnimation::LocalBounds() const {
    const skeletal::Skeleton* skeleton = Skeleton();
    if (skeleton == nullptr || skeleton->Bones().empty()) return {};
    // The box starts with zero size at the first bone, which keeps the origin out of the result
    // unless the pose itself covers it.
    Bounds bounds(Vector3(skeleton->Bones().front().WorldPosition()), Vector3::Zero());
    for (const Bone& bone : skeleton->Bones()) bounds.Encapsulate(Vector3(bone.WorldPosition()));
    for (const skeletal::Slot& slot : skeleton->Slots()) {
        const AttachmentData* attachment = skeleton->CurrentAttachment(slot);
        if (attachment == nullptr || attachment->type != AttachmentType::BoundingBox) continue;
        for (Vector2 point : skeleton->ComputeWorldVertices(slot, *attachment)) bounds.Encapsulate(Vector3(point));
    }
    return bounds;
}

void SkeletonAnimation::Awake() {
    SkeletalSystem::Register(this);
    Initialize(false);
}

}  // namespace engine::skeletal
