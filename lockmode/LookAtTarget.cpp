/*
 * Recomputes the direction to a stored target on each update and rotates the object along it;
 * StartLookAtTarget replaces the target.
 */
#include "lockmode/LookAtTarget.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void LookAtTarget::Describe(engine::TypeBuilder<LookAtTarget>& type) { type.Field("target", &LookAtTarget::target); }

void LookAtTarget::StartLookAtTarget(engine::Transform* a_refTarget) { target = engine::Ref<engine::Transform>(a_refTarget); }

void LookAtTarget::Update() {
    const engine::Transform* goal = target.Get();
    // Without a target the object keeps its last rotation, and camDirection keeps its last value.
    if (goal == nullptr) return;
    engine::Transform* own = GetTransform();
    camDirection = goal->Position() - own->Position();
    own->SetRotation(engine::Quaternion::LookRotation(camDirection, engine::Vector3::Up()));
}

}  // namespace Zentor::Dino
