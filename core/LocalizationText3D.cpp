/*
 * Puts the localized value of a key into a text component and keeps the component's font in step
 * with FontUpdater. Awake finds the component and records the name of its font; OnEnable then
 * subscribes to font and language updates and refreshes the font, and OnDisable undoes both
 * subscriptions. The value arrives through UpdateTextValue, called by Awake, by a language update
 * or by SetKey, and a dynamic text relies on explicit calls alone.
 */
#include "core/LocalizationText3D.h"

#include "core/FontUpdater.h"
#include "core/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

std::string FontName(const engine::Text& a_refText) {
    return a_refText.GetFont() != nullptr ? a_refText.GetFont()->Name() : std::string();
}

}  // namespace

void LocalizationText3D::Describe(engine::TypeBuilder<LocalizationText3D>& type) {
    type.Field("key", &LocalizationText3D::key)
        .Field("isDynamic", &LocalizationText3D::isDynamic)
        .Method("SetKey", &LocalizationText3D::SetKey)
        .Method("UpdateTextValue", &LocalizationText3D::UpdateTextValue)
        .Method("UpdateFonts", &LocalizationText3D::UpdateFonts);
}

void LocalizationText3D::SetKey(const std::string& a_strKey) {
    key = a_strKey;
    UpdateTextValue();
}

void LocalizationText3D::SetFontSize(float a_fSize) {
    // A caller may set the size before Awake has run, so the component is looked up on demand.
    if (!worldText) SetTextUIs();
    if (engine::Text* target = worldText.Get()) target->SetFontSize(a_fSize);
}

void LocalizationText3D::UpdateTextValue() {
    if (key.empty()) return;
    std::string value = LanguageManager::GetUIContentFromKey(key);
    if (value.empty()) {
        engine::Debug::LogWarning(fmt::format(
            "[LocalizationText3D] : GO name : {0} - No value found for key : {1} :: leaving it as is", Name(), key));
        return;
    }
    if (engine::Text* target = worldText.Get()) target->SetText(value);
}

void LocalizationText3D::UpdateTextFonts() {
    engine::Text* target = worldText.Get();
    if (target == nullptr) return;
    if (target->GetFont() != nullptr) {
        engine::Debug::LogWarning(fmt::format("b4 - GOName : {0}, key : {1}, Font Name : {2}, def : {3}", Name(), key,
                                              FontName(*target), defaultFontName));
        std::shared_ptr<engine::Font> font;
        // The lookup goes by the recorded name, not by the current font's name, which can change
        // with a swap. When it finds nothing, the text keeps the font it has.
        if (FontUpdater::TryGetCurrentFontForDefaultName(defaultFontName, font)) target->SetFont(font);
        engine::Debug::LogWarning(
            fmt::format("at - GOName : {0}, key : {1}, Font Name : {2}", Name(), key, FontName(*target)));
    }
    if (LanguageManager::CurrentLanguage() == DinoLanguages::Japanese) {
        // The minimum is tripled but capped at the font size: 5 with size 40 becomes 15, while 10
        // with size 24 becomes 24, not 30.
        target->SetFontSizeMin(std::min(target->FontSizeMin() * 3, target->FontSize()));
    }
}

void LocalizationText3D::UpdateFonts() { UpdateTextFonts(); }

void LocalizationText3D::SetTextUIs() { worldText = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

void LocalizationText3D::Awake() {
    SetTextUIs();
    if (!isDynamic) UpdateTextValue();
    // Taken here because UpdateTextFonts may replace the font later. Without a font the name stays
    // as it was.
    if (engine::Text* target = worldText.Get(); target != nullptr && target->GetFont() != nullptr) {
        defaultFontName = target->GetFont()->Name();
    }
}

void LocalizationText3D::OnEnable() {
    FontUpdater::OnFontsUpdated().Subscribe(this, &LocalizationText3D::UpdateTextFonts);
    if (!isDynamic) LanguageManager::OnLanguageUpdated().Subscribe(this, &LocalizationText3D::UpdateTextValue);
    // Catches up with font updates that came while this component was disabled and not subscribed.
    UpdateTextFonts();
}

void LocalizationText3D::OnDisable() {
    // Both, whatever the flag says now: it may have changed since the subscription.
    FontUpdater::OnFontsUpdated().Unsubscribe(this, &LocalizationText3D::UpdateTextFonts);
    LanguageManager::OnLanguageUpdated().Unsubscribe(this, &LocalizationText3D::UpdateTextValue);
}

}  // namespace Zentor::Dino
