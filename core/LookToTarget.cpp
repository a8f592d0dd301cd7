/*
 * Each update points the object's forward axis away from the target, and does nothing while there
 * is no target.
 */
#include "core/LookToTarget.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

void LookToTarget::Describe(engine::TypeBuilder<LookToTarget>& type) {
    type.Field("target", &LookToTarget::target)
        .Field("upVector", &LookToTarget::upVector);
}

void LookToTarget::Update() {
    const Transform* targetTransform = target.Get();
    if (targetTransform == nullptr) return;
    Vector3 direction = GetTransform()->Position() - targetTransform->Position();
    // Drops the height difference: at (0, 2, 5) with the target at the origin, the object looks
    // along (0, 0, 5).
    direction.y = 0;
    camDirection = direction;
    GetTransform()->SetRotation(Quaternion::LookRotation(direction, upVector));
}
