#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Keeps its back turned to a target, turning about the vertical axis only.
class LookToTarget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LookToTarget>& type);

    void Update() override;

    engine::Ref<engine::Transform> target;
    engine::Vector3 upVector = engine::Vector3::Up();
    engine::Vector3 camDirection;
};
