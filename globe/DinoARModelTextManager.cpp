/*
 * Writes a dinosaur's name into a label and turns part of that label each frame according to the
 * main camera. Initialize is called once by the model handler after the label is instantiated;
 * Update then works on its own from the references set in the template.
 */
#include "globe/DinoARModelTextManager.h"

#include "core/DinoDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void DinoARModelTextManager::Describe(engine::TypeBuilder<DinoARModelTextManager>& type) {
    type.Field("l_textMesh", &DinoARModelTextManager::l_textMesh)
        .Field("l_textMesh2", &DinoARModelTextManager::l_textMesh2)
        .Field("m_refTransformToLookAtCamera", &DinoARModelTextManager::m_refTransformToLookAtCamera);
}

// Call once per label: the drop at the end is relative, so a second call would lower the part
// again.
void DinoARModelTextManager::Initialize(const std::string& model, engine::Transform* a_refTransformScaleToSeeToFadeAlpha,
                                        bool /*a_bDisplayExtraDot*/) {
    m_refTransformScaleToSeeToFadeAlpha = engine::Ref<engine::Transform>(a_refTransformScaleToSeeToFadeAlpha);

    std::string title;
    if (auto record = DinoDataHandler::GetDinoData(model)) {
        title = record->Title;
    } else {
        // The label is still written, with an empty title between the size tags.
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelTextManager/Initialize] : No dinosaur record for : " + model);
    }
    // A title of Triceratops becomes <size=160>Triceratops</size>; both text fields get the same
    // string.
    const std::string text = fmt::format("<size={}>{}</size>", NAME_TEXT_SIZE, title);
    if (engine::Text* first = l_textMesh.Get()) first->SetText(text);
    if (engine::Text* second = l_textMesh2.Get()) second->SetText(text);

    if (engine::RectTransform* lookAt = m_refTransformToLookAtCamera.Get()) {
        engine::Vector2 position = lookAt->AnchoredPosition();
        // An anchored y of 50 ends up at -150.
        position.y -= LOOK_AT_PART_DROP;
        lookAt->SetAnchoredPosition(position);
    }
}

void DinoARModelTextManager::Update() {
    engine::Camera* camera = engine::Camera::Main();
    engine::RectTransform* lookAt = m_refTransformToLookAtCamera.Get();
    if (camera == nullptr || lookAt == nullptr) return;
    // The target is the camera position negated: a camera at (0, 2, -5) gives the point (0, -2,
    // 5).
    lookAt->LookAt(camera->GetTransform()->Position() * -1.0f, engine::Vector3::Up());
}

}  // namespace Zentor::Dino
