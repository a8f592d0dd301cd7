/*
 * Places a UI element at the screen position of a followed object, once per late update. Init
 * stores the object and the cameras; the projection uses the 3D camera.
 */
#include "lockmode/UIToFollow3DObject.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void UIToFollow3DObject::Describe(engine::TypeBuilder<UIToFollow3DObject>& type) {
    type.Field("m_refToFollow", &UIToFollow3DObject::m_refToFollow)
        .Field("m_ref3DCamera", &UIToFollow3DObject::m_ref3DCamera)
        .Field("m_refUICamera", &UIToFollow3DObject::m_refUICamera);
}

void UIToFollow3DObject::Init(engine::GameObject* a_refToFollow, engine::Camera* a_ref3DCamera,
                              engine::Camera* a_refUICamera) {
    m_refToFollow = engine::Ref<engine::GameObject>(a_refToFollow);
    m_ref3DCamera = engine::Ref<engine::Camera>(a_ref3DCamera);
    m_refUICamera = engine::Ref<engine::Camera>(a_refUICamera);
}

void UIToFollow3DObject::LateUpdate() {
    const engine::GameObject* followed = m_refToFollow.Get();
    const engine::Camera* camera = m_ref3DCamera.Get();
    engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    // The height test also guards the division below. When anything is missing the element stays
    // where it was.
    if (followed == nullptr || camera == nullptr || rect == nullptr || engine::Screen::Height() <= 0) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(followed->GetTransform()->Position());
    // Both axes use the factor from the height. On a screen 1024 pixels high it is 2048 / 1024 =
    // 2, so the point (300, 500) becomes (600, 1000).
    const float toCanvas = CANVAS_REFERENCE_HEIGHT / static_cast<float>(engine::Screen::Height());
    rect->SetAnchoredPosition({screen.x * toCanvas, screen.y * toCanvas});
}

}  // namespace Zentor::Dino
