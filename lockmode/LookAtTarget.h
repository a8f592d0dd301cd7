#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace Zentor::Dino {

// Turns its object to face a target every frame, with the world up as up.
class LookAtTarget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LookAtTarget>& type);

    engine::Ref<engine::Transform> target;
    engine::Vector3 camDirection;

    void StartLookAtTarget(engine::Transform* a_refTarget);

    // Turns only while enabled and while the target lives.
    void Update() override;
};

}  // namespace Zentor::Dino
