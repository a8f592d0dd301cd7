#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Scales its object uniformly with a two-finger pinch, never below 0.1.
class ScaleObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScaleObject>& type);

    void Start() override;
    void Update() override;

    float scaleInput = 0;
    float scaleFactor = 1;
    engine::Ref<engine::Transform> attachedTransform;
    float prevDistance = 0;
    float currDistance = 0;
};
