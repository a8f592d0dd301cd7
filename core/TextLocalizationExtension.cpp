/*
 * Both methods follow one path: find the text's localization component, add one marked dynamic if
 * there is none, then refresh its font. Calling again for the same text therefore adds no second
 * component.
 */
#include "core/TextLocalizationExtension.h"

#include "core/LocalizationText.h"
#include "core/LocalizationText3D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TextLocalizationExtension::AddDynamicLocalizationText(engine::Text* a_refText) {
    // A null or destroyed text is passed over silently.
    if (a_refText == nullptr || a_refText->IsDestroyed()) return;
    auto* localization = a_refText->GetComponent<Zentor::Dino::LocalizationText>();
    if (localization == nullptr) {
        // Added while still keyless and not dynamic, as its creation expects; marked after.
        localization = a_refText->GetGameObject()->AddComponent<Zentor::Dino::LocalizationText>();
        localization->SetIsDynamic(true);
    }
    localization->UpdateFonts();
}

void TextLocalizationExtension::AddDynamicLocalizationText3D(engine::Text* a_refText) {
    if (a_refText == nullptr || a_refText->IsDestroyed()) return;
    auto* localization = a_refText->GetComponent<Zentor::Dino::LocalizationText3D>();
    if (localization == nullptr) {
        localization = a_refText->GetGameObject()->AddComponent<Zentor::Dino::LocalizationText3D>();
        // Set only on a component added here, so an existing one keeps its own setting.
        localization->SetIsDynamic(true);
    }
    localization->UpdateFonts();
}
