#pragma once

#include "core/DinoCatalogueData.h"
#include "core/DinoData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace Zentor::Dino {

// The detail panel of one unlocked dinosaur: picture, name, first say-hello line, sizes in the
// current language's units, diet, where and when it lived. It times how long it is looked at.
class DinoCatalogueItemDetailView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueItemDetailView>& type);

    static inline const std::string HERBIVORE_DIET = "herbivore";

    // Set in the template.
    engine::Ref<engine::GameObject> dinoDetailsItemPanel;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Image> dinoImage;
    engine::Ref<engine::Text> dinoName;
    engine::Ref<engine::Text> dinoProperty;
    engine::Ref<engine::Text> dinoLength;
    engine::Ref<engine::Text> dinoHeight;
    engine::Ref<engine::Text> dinoWeight;
    engine::Ref<engine::Text> dinoFood;
    engine::Ref<engine::Image> dinoFoodIcon;
    engine::Ref<engine::Text> dinoWhereItLived;
    engine::Ref<engine::Text> dinoWhenItLived;
    std::shared_ptr<engine::Sprite> herbivorousFoodIcon;
    std::shared_ptr<engine::Sprite> carnivorousFoodIcon;

    std::shared_ptr<DinoData> selectedDinoData;
    std::shared_ptr<DinoCatalogueData> dinoCatalogueData;
    engine::Stopwatch stopWatch;

    void Start() override;
    void OnApplicationPause(bool a_bPaused) override;

    void ShowSelectedDinoDetails(const std::shared_ptr<DinoData>& dinoData,
                                 const std::shared_ptr<DinoCatalogueData>& a_refDinoCatalogueData,
                                 const std::shared_ptr<engine::Sprite>& dinoSprite);
    void OnBackButtonClicked();
    void HideCatalogueItemDetailsPanel();

    // The three size texts for the current language's units ("12.5 m", "41 Ft", "907 kgs").
    static std::string LengthText(float a_fLengthInMeters, bool a_bMetric);
    static std::string HeightText(float a_fHeightInMeters, bool a_bMetric);
    static std::string WeightText(float a_fWeightInPounds, bool a_bMetric);

private:
    void RecordViewingTime();

    bool m_bIsHidden = false;
};

}  // namespace Zentor::Dino
