#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

// Switches the light on its object on and off after random waits, for as long as it lives.
class flickering : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<flickering>& type);

    void Start() override;

    engine::Ref<engine::Light> testLight;
    float minWaitTime = 0;
    float maxWaitTime = 0;

private:
    engine::Routine Flicker();
};
