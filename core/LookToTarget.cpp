#include "core/LookToTarget.h"

#include "engine/math/Quaternion.h"

using namespace engine;

void LookToTarget::Update() {
    const Transform* targetTransform = target.Get();
    if (targetTransform == nullptr) return;
    Vector3 direction = GetTransform()->Position() - targetTransform->Position();
    direction.y = 0;
    camDirection = direction;
    GetTransform()->SetRotation(Quaternion::LookRotation(direction, upVector));
}
