#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zentor::Dino {

// The name label over an Explore dinosaur: writes the name and keeps its face to the camera.
class DinoARModelTextManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoARModelTextManager>& type);

    static constexpr int NAME_TEXT_SIZE = 160;
    static constexpr float LOOK_AT_PART_DROP = 200;

    // Set in the template.
    engine::Ref<engine::Text> l_textMesh;
    engine::Ref<engine::Text> l_textMesh2;
    engine::Ref<engine::RectTransform> m_refTransformToLookAtCamera;

    engine::Ref<engine::Transform> m_refTransformScaleToSeeToFadeAlpha;

    void Initialize(const std::string& model, engine::Transform* a_refTransformScaleToSeeToFadeAlpha,
                    bool a_bDisplayExtraDot);

    void Update() override;
};

}  // namespace Zentor::Dino
