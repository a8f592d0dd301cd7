/*
 * Draws the grade that matches the slider's position and hands the position on when Done is
 * clicked. OnSliderValueChanged does the drawing both for Init and for slider moves. The shown
 * grade is not remembered here: OnDoneButtonClicked reads the slider afresh and passes the number
 * to DinoGradeSelectionHandler, which removes the screen.
 */
#include "services/DinoGradeSelectionUI.h"

#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/DinoGradeSelectionHandler.h"

namespace Zentor::Dino {

void DinoGradeSelectionUI::Describe(engine::TypeBuilder<DinoGradeSelectionUI>& type) {
    type.Field("m_lstItemsToShow", &DinoGradeSelectionUI::m_lstItemsToShow)
        .Field("m_refSliderImage", &DinoGradeSelectionUI::m_refSliderImage)
        .Field("m_refGradeText", &DinoGradeSelectionUI::m_refGradeText)
        .Field("m_refGradeSlider", &DinoGradeSelectionUI::m_refGradeSlider)
        .Method("Init", &DinoGradeSelectionUI::Init)
        .Method("OnSliderValueChanged", &DinoGradeSelectionUI::OnSliderValueChanged)
        .Method("OnDoneButtonClicked", &DinoGradeSelectionUI::OnDoneButtonClicked);
}

// Only the drawing is set, not the slider, so the slider has to start at 0 for the two to agree.
void DinoGradeSelectionUI::Init() { OnSliderValueChanged(0); }

void DinoGradeSelectionUI::OnSliderValueChanged(float a_fValue) {
    // The cast drops the fraction, so 2.0 and 2.9 both select grade 2.
    const int gradeIndex = static_cast<int>(a_fValue);
    for (const DinoGradeDinoItem& item : m_lstItemsToShow) {
        if (item.GradeIndex != gradeIndex) continue;
        if (engine::Image* handle = m_refSliderImage.Get()) {
            handle->SetSprite(engine::Resources::Load<engine::Sprite>(item.SpriteName));
            handle->GetTransform()->SetLocalScale(item.ScaleFactor);
        }
        if (engine::Text* label = m_refGradeText.Get()) {
            TextLocalizationExtension::AddDynamicLocalizationText(label);
            label->SetText(LanguageManager::GetUIContentFromKey(item.GradeTextKey));
        }
        // The first item with the grade wins; a later duplicate in the list is not shown.
        return;
    }
}

void DinoGradeSelectionUI::OnDoneButtonClicked() {
    const engine::Slider* slider = m_refGradeSlider.Get();
    // Without a slider the choice is 0, the same grade Init draws. The cast matches the one used
    // for drawing, so the grade sent is the grade shown.
    const int gradeIndex = slider != nullptr ? static_cast<int>(slider->Value()) : 0;
    DinoGradeSelectionHandler::OnGradeSelectedInUI(gradeIndex);
}

}  // namespace Zentor::Dino
