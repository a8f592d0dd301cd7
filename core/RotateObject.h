#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Turns its object about the vertical axis with two fingers close together swiping sideways.
class RotateObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RotateObject>& type);

    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> attachedTransform;
    float rotInput = 0;
    float rotFactor = 1;
};
