#pragma once

#include "engine/core/Component.h"

namespace engine {

// Puts its object (the AR camera) at the simulated device's world pose: when enabled, when
// the pose is set, and in every frame's step 2.
class DevicePoseDriver : public Component {
public:
    DevicePoseDriver();

    void OnEnable() override;
    void ApplyPose();
};

}  // namespace engine
