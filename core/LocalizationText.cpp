/*
 * Keeps one text component in step with the current language and its fonts. Awake finds the text,
 * writes its value and records its font name; OnEnable then subscribes to the updates and
 * OnDisable ends that. The name must be recorded before the first font swap, because later swaps
 * look the font up by it.
 */
#include "core/LocalizationText.h"

#include "core/FontUpdater.h"
#include "core/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void LocalizationText::Describe(engine::TypeBuilder<LocalizationText>& type) {
    type.Field("key", &LocalizationText::key)
        .Field("isDynamic", &LocalizationText::isDynamic)
        .Method("SetKey", &LocalizationText::SetKey)
        .Method("UpdateTextValue", &LocalizationText::UpdateTextValue)
        .Method("UpdateFonts", &LocalizationText::UpdateFonts);
}

// Does not consult isDynamic, so setting a key localizes a dynamic text too.
void LocalizationText::SetKey(const std::string& a_strKey) {
    key = a_strKey;
    UpdateTextValue();
}

void LocalizationText::SetFontSize(float a_fSize) {
    // Finds the component on demand, so the size can be set before Awake has run.
    if (!uiText) SetTextUIs();
    if (engine::Text* target = uiText.Get()) target->SetFontSize(a_fSize);
}

void LocalizationText::UpdateTextValue() {
    if (key.empty()) return;
    std::string value = LanguageManager::GetUIContentFromKey(key);
    if (value.empty()) {
        engine::Debug::LogWarning(fmt::format(
            "[LocalizationText] : GO name : {0} - No value found for key : {1} :: leaving it as is", Name(), key));
        return;
    }
    if (engine::Text* target = uiText.Get()) target->SetText(value);
}

void LocalizationText::UpdateTextFonts() {
    engine::Text* target = uiText.Get();
    if (target == nullptr) return;
    // A text without a font is not given one, and a failed lookup keeps the font it has.
    if (target->GetFont() != nullptr) {
        std::shared_ptr<engine::Font> font;
        if (FontUpdater::TryGetCurrentFontForDefaultName(defaultFontName, font)) target->SetFont(font);
    }
    if (LanguageManager::CurrentLanguage() != DinoLanguages::English) target->SetLineSpacing(0);
}

void LocalizationText::UpdateFonts() {
    if (!uiText) SetTextUIs();
    UpdateTextFonts();
}

void LocalizationText::SetTextUIs() { uiText = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

void LocalizationText::Awake() {
    SetTextUIs();
    if (!isDynamic) UpdateTextValue();
    if (engine::Text* target = uiText.Get(); target != nullptr && target->GetFont() != nullptr) {
        // Read before any swap, while the text still has its original font.
        defaultFontName = target->GetFont()->Name();
    }
}

void LocalizationText::OnEnable() {
    FontUpdater::OnFontsUpdated().Subscribe(this, &LocalizationText::UpdateTextFonts);
    if (!isDynamic) LanguageManager::OnLanguageUpdated().Subscribe(this, &LocalizationText::UpdateTextValue);
    // Catches up on font changes raised while the component was disabled and not subscribed.
    UpdateTextFonts();
}

void LocalizationText::OnDisable() {
    // Both, whatever the flag says now: it may have changed since the subscription.
    FontUpdater::OnFontsUpdated().Unsubscribe(this, &LocalizationText::UpdateTextFonts);
    LanguageManager::OnLanguageUpdated().Unsubscribe(this, &LocalizationText::UpdateTextValue);
}

}  // namespace Zentor::Dino
