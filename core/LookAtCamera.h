#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Mintaloom {

// After every update, turns its object's back to a camera with no roll, so text on its
// front reads the right way from that camera.
class LookAtCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LookAtCamera>& type);

    void LateUpdate() override;
    void StartLookAt(engine::Camera* a_refCameraToLookAt);

    engine::Ref<engine::Camera> m_refCameraToLookAt;
};

}  // namespace Mintaloom
