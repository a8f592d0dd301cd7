#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/DinoGradeDinoItem.h"

#include <vector>

namespace Zentor::Dino {

// The grade screen: a slider whose whole-number values are grades, its handle showing the
// grade's dinosaur and the grade's label.
class DinoGradeSelectionUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoGradeSelectionUI>& type);

    // Set in the template.
    std::vector<DinoGradeDinoItem> m_lstItemsToShow;
    engine::Ref<engine::Image> m_refSliderImage;
    engine::Ref<engine::Text> m_refGradeText;
    engine::Ref<engine::Slider> m_refGradeSlider;

    // Shows the item for slider value 0.
    void Init();
    // A value without an item leaves the handle as it is.
    void OnSliderValueChanged(float a_fValue);
    void OnDoneButtonClicked();
};

}  // namespace Zentor::Dino
