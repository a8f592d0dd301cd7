/*
 * Shows one language entry and passes taps on to the screen that owns the list. Init stores the
 * entry and the screen before Setup fills in the visuals from them. The item does not highlight
 * itself when tapped; the screen decides, so that it can clear the previous highlight too.
 */
#include "services/LanguageSelectionItemUI.h"

#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/LanguageSelectionUI.h"

namespace Zentor::Dino {

void LanguageSelectionItemUI::Describe(engine::TypeBuilder<LanguageSelectionItemUI>& type) {
    type.Field("button", &LanguageSelectionItemUI::button)
        .Field("iconImg", &LanguageSelectionItemUI::iconImg)
        .Field("bgImg", &LanguageSelectionItemUI::bgImg)
        .Field("tickObject", &LanguageSelectionItemUI::tickObject)
        .Field("nameTxt", &LanguageSelectionItemUI::nameTxt)
        .Method("OnSelectedLanguageItem", &LanguageSelectionItemUI::OnSelectedLanguageItem)
        .Method("SetAsSelected", &LanguageSelectionItemUI::SetAsSelected);
}

void LanguageSelectionItemUI::Init(const LanguageSelectionItem& a_refItem, LanguageSelectionUI* a_refScreen) {
    languageSelectionItem = a_refItem;
    // Held through a Ref, so a tap after the screen is gone finds null and does nothing.
    languageSelectionUI = engine::Ref<LanguageSelectionUI>(a_refScreen);
    if (engine::Button* itemButton = button.Get()) {
        itemButton->OnClick().RemoveAllListeners();
        itemButton->OnClick().AddListener(this, &LanguageSelectionItemUI::OnSelectedLanguageItem);
    }
    Setup();
}

void LanguageSelectionItemUI::Setup() {
    if (engine::Image* icon = iconImg.Get()) {
        icon->SetSprite(engine::Resources::Load<engine::Sprite>(languageSelectionItem.SpriteName));
    }
    if (engine::Text* name = nameTxt.Get()) {
        TextLocalizationExtension::AddDynamicLocalizationText(name);
        name->SetText(LanguageManager::GetUIContentFromKey(languageSelectionItem.LanguageNameKey));
    }
    // Tick and highlight start out on the same item, but later taps move only the highlight. The
    // tick stays on the language in use until Setup runs again.
    const bool isCurrent = DinoLanguage() == LanguageManager::CurrentLanguage();
    if (engine::GameObject* tick = tickObject.Get()) tick->SetActive(isCurrent);
    SetAsSelected(isCurrent);
}

void LanguageSelectionItemUI::SetAsSelected(bool a_bSelected) {
    if (engine::Image* highlight = bgImg.Get()) highlight->GetGameObject()->SetActive(a_bSelected);
}

// Gives 0 when the item has no text component.
float LanguageSelectionItemUI::GetFontSize() const {
    const engine::Text* name = nameTxt.Get();
    return name != nullptr ? name->FontSize() : 0;
}

void LanguageSelectionItemUI::SetFontSize(float a_fSize) {
    if (engine::Text* name = nameTxt.Get()) {
        // Automatic sizing has to go off, or the text could pick its own size again and the items
        // would no longer match.
        name->SetEnableAutoSizing(false);
        name->SetFontSize(a_fSize);
    }
}

void LanguageSelectionItemUI::OnSelectedLanguageItem() {
    if (LanguageSelectionUI* screen = languageSelectionUI.Get()) screen->SelectedLanguageItem(this);
}

}  // namespace Zentor::Dino
