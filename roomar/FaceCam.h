#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Keeps a world-space object turned away from the AR camera about the vertical axis only,
// so text laid out on it reads correctly from the camera.
class FaceCam : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FaceCam>& type);

    // The object to turn away from: the AR camera when none is set.
    engine::Ref<engine::Transform> target;
    engine::Vector3 upVector = engine::Vector3::Up();
    engine::Vector3 camDirection;

    void Start() override;
    void Update() override;
};
