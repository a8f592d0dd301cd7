#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Zentor::Dino {

// The component of the scene "DinoCameraPermission": at the end of its first frame it loads
// the base scene.
class DinoCameraPermissionSceneHandler : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine LoadHomescreen();
};

}  // namespace Zentor::Dino
