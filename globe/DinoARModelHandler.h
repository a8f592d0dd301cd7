#pragma once

#include "core/DinoData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Bounds.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}  // namespace engine

namespace Zentor::Dino {

// One dinosaur standing on a tracked Explore marker: loads its model under the holder, places
// it with the record's per-marker transform, pops it in, scales it by its closeness to the
// centre of the view, cycles its idle clips, labels it and opens its close-up on a tap.
class DinoARModelHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoARModelHandler>& type);

    static inline const std::string MODELS_FOLDER = "Models/";
    static inline const std::string TEXT_MESH_TEMPLATE_NAME = "dino-ar-model-text";
    static inline const std::string SHADOW_TEMPLATE_NAME = "shadow-plane";
    static inline const std::string NAME_LOCATORS_NAME = "name-locators";
    static inline const std::string SHADOWS_NAME = "shadows";

    // Set in the template: carries the per-marker transform, the tap box and the click trigger.
    engine::Ref<engine::GameObject> m_refModelHolder;

    engine::Ref<engine::GameObject> m_refModel;
    std::shared_ptr<DinoData> m_refDinoData;
    std::string m_strMakerName;
    bool m_bLoadingFinished = false;
    engine::Ref<engine::GameObject> m_goTextMeshHolder;
    engine::Ref<engine::Animation> m_refAnimationComponent;
    float m_fScaleValue = 1;

    // Right after the template is instantiated under the image target.
    void Init(std::shared_ptr<DinoData> dinoData, const std::string& a_strMarkerName);
    // A completed tap on the tap box.
    void OnPointerDownDelegate(engine::BaseEventData& a_refData);
    void LoadTextMesh(const std::string& model, engine::GameObject* l_refTRSValueModifier);
    // The empty box at the origin grown by the world bounds of each renderer, in order.
    static engine::Bounds Encapsulate(const std::vector<engine::Renderer*>& renderers);

    void Update() override;

private:
    engine::Routine RandomizeAnimations();
    engine::Routine IncreaseScaleToOne();
    engine::Routine LoadTextMeshAfterLoadingFinished(std::string model);
    void AddCollider();
    void AddTrigger();
    void AddShadowsIfNotPresent();
    // The Explore scale curve at the model's closeness to the view centre; kept in m_fScaleValue.
    float UpdateScaleValueFromCentre();
};

}  // namespace Zentor::Dino
