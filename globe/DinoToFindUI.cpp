/*
 * Fills the card for one dinosaur from its key: the picture is loaded by the key itself, while the
 * name and marker list come from its catalogue record. Each of the three references may be empty,
 * and its part is then skipped.
 */
#include "globe/DinoToFindUI.h"

#include "core/DinoDataHandler.h"
#include "core/GameConfig.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/text/AsciiText.h"

#include <algorithm>

namespace Zentor::Dino {

void DinoToFindUI::Describe(engine::TypeBuilder<DinoToFindUI>& type) {
    type.Field("m_refDinoImageHolder", &DinoToFindUI::m_refDinoImageHolder)
        .Field("m_refDinoNameText", &DinoToFindUI::m_refDinoNameText)
        .Field("m_refDebugMarkerText", &DinoToFindUI::m_refDebugMarkerText);
}

void DinoToFindUI::Init(const std::string& a_strDinoKey, const std::string& /*title*/) {
    if (engine::Image* image = m_refDinoImageHolder.Get()) {
        // The dinosaur's picture goes by its lower-case name, as the catalogue loads it.
        std::string picture = a_strDinoKey;
        // Changes a copy: the key "TRex" loads the picture "trex", while the record below is still
        // looked up as "TRex".
        std::transform(picture.begin(), picture.end(), picture.begin(), engine::AsciiLower);
        image->SetSprite(engine::Resources::Load<engine::Sprite>(picture));
    }
    engine::Text* debugText = m_refDebugMarkerText.Get();
    engine::Text* nameText = m_refDinoNameText.Get();
    if (debugText != nullptr) TextLocalizationExtension::AddDynamicLocalizationText(debugText);
    if (nameText != nullptr) TextLocalizationExtension::AddDynamicLocalizationText(nameText);

    // A key without a record leaves both texts empty.
    std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(a_strDinoKey);
    if (nameText != nullptr) nameText->SetText(record != nullptr ? record->Title : std::string());
    if (debugText != nullptr) {
        debugText->SetText(record != nullptr ? record->GetMarkersCommaSeparated() : std::string());
        // The marker text is filled in every build; just its visibility depends on the debug
        // setting, which also overrides the active state set in the template.
        debugText->GetGameObject()->SetActive(GameConfig::IsDebugBuild());
    }
}

}  // namespace Zentor::Dino
