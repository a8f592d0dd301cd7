/*
 * Collects the active texts below the object once and then writes the same string or font size to
 * them. Collection happens in Awake, or earlier if SetText or SetFontSize is called first.
 */
#include "core/ExpandableTextUI.h"

#include "core/TextLocalizationExtension.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"

namespace Zentor::Dino {

void ExpandableTextUI::Describe(engine::TypeBuilder<ExpandableTextUI>& type) {
    type.Field("textVal", &ExpandableTextUI::textVal)
        .Method("SetText", &ExpandableTextUI::SetText)
        .Method("UpdateText", &ExpandableTextUI::UpdateText);
}

void ExpandableTextUI::SetText(const std::string& a_strValue) {
    textVal = a_strValue;
    if (!m_bTextsCollected) SetTextUIs();
    UpdateText();
}

void ExpandableTextUI::SetFontSize(float a_fSize) {
    if (!m_bTextsCollected) SetTextUIs();
    for (const auto& handle : uiTexts) {
        if (engine::Text* target = handle.Get()) target->SetFontSize(a_fSize);
    }
}

void ExpandableTextUI::UpdateText() {
    for (const auto& handle : uiTexts) {
        engine::Text* target = handle.Get();
        // The handle is empty if its text no longer exists; the remaining texts are still updated.
        if (target == nullptr) continue;
        TextLocalizationExtension::AddDynamicLocalizationText(target);
        target->SetText(textVal);
    }
}

void ExpandableTextUI::SetTextUIs() {
    // Cleared so that a repeated call doesn't list a text twice.
    uiTexts.clear();
    for (engine::Text* found : GetComponentsInChildren<engine::Text>(/*includeInactive=*/false)) {
        uiTexts.emplace_back(found);
    }
    // Set even when no text was found, so later calls don't search again.
    m_bTextsCollected = true;
}

void ExpandableTextUI::Awake() { SetTextUIs(); }

}  // namespace Zentor::Dino
