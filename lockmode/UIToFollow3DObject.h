#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Zentor::Dino {

// Keeps its UI element over a 3D object, as the 3D camera sees it. The element is anchored
// at the lower-left corner of a canvas scaled to a reference height of 2048 units.
class UIToFollow3DObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIToFollow3DObject>& type);
    static constexpr float CANVAS_REFERENCE_HEIGHT = 2048;

    engine::Ref<engine::GameObject> m_refToFollow;
    engine::Ref<engine::Camera> m_ref3DCamera;
    engine::Ref<engine::Camera> m_refUICamera;

    void Init(engine::GameObject* a_refToFollow, engine::Camera* a_ref3DCamera, engine::Camera* a_refUICamera);

    // After every update, so it sees where the object ended up this frame.
    void LateUpdate() override;
};

}  // namespace Zentor::Dino
