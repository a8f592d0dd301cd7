#pragma once

#include "core/DinoCatalogueData.h"
#include "core/DinoData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Zentor::Dino {

class DinoCatalogueView;

// One tile of the catalogue grid. A locked dinosaur shows its picture in the locked look; an
// unlocked one that has not been revealed yet bounces, sparkles and fades into its picture,
// after which its entry is stored as revealed.
class DinoCatalogueSelectionItemView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueSelectionItemView>& type);

    static inline const std::string ITEM_IMAGE_NAME = "ItemImage";
    static inline const std::string ITEM_NAME_NAME = "ItemName";
    static inline const std::string REVEAL_PARTICLES_NAME = "reveal-particles";
    // 1 shows the locked look, 0 the picture itself.
    static inline const std::string EFFECT_AMOUNT_PROPERTY = "_EffectAmount";

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<DinoCatalogueView> dinoCatalogueView;
    std::shared_ptr<DinoData> dinoData;
    std::shared_ptr<DinoCatalogueData> dinoCatalogueData;
    engine::Ref<engine::GameObject> m_refParticleRevealHolder;
    engine::Ref<engine::ParticleSystem> m_refParticleSystem;

    // False when the tile cannot show its dinosaur.
    bool SetupCatalogueSelectionItemView(DinoCatalogueView* a_refView, const std::string& dinoModelKey);
    void SetLockedUI();
    void SetRevealedUI();
    void OnCatalogueItemClick();

    engine::Routine BounceDinoAndReveal();
    engine::Routine Bounce(engine::Vector3 a_vStart, engine::Vector3 a_vTarget, float a_fDuration);
    engine::Routine RevealDinoItem();

private:
    void SetEffectAmount(float a_fValue);
    void SetButtonInteractable(bool a_bInteractable);
    void SetParticleHolderActive(bool a_bActive);
};

}  // namespace Zentor::Dino
