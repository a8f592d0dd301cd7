/*
 * Puts the find step's screen together and passes its button presses on to the running
 * DinoCatalogueARManager. SetupUI adds the overlay first and the star second, and both steps end
 * by raising the two buttons again, since whatever is added later would otherwise be drawn over
 * them. The presses look up the manager's Instance at that moment and do nothing when there is
 * none.
 */
#include "globe/DinoCatalogueARUIManager.h"

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoCatalogueARManager.h"

namespace Zentor::Dino {
namespace {

void MoveToLast(const engine::Ref<engine::GameObject>& a_refObject) {
    if (engine::GameObject* object = a_refObject.Get()) object->GetTransform()->SetAsLastSibling();
}

}  // namespace

void DinoCatalogueARUIManager::Describe(engine::TypeBuilder<DinoCatalogueARUIManager>& type) {
    type.Field("m_refCanvas", &DinoCatalogueARUIManager::m_refCanvas)
        .Field("m_refHomeButton", &DinoCatalogueARUIManager::m_refHomeButton)
        .Field("m_refSkipBtn", &DinoCatalogueARUIManager::m_refSkipBtn)
        .Method("OnHomeButtonClicked", &DinoCatalogueARUIManager::OnHomeButtonClicked)
        .Method("OnSkipButtonClicked", &DinoCatalogueARUIManager::OnSkipButtonClicked);
}

void DinoCatalogueARUIManager::Awake() {
    // The skip button shows in debug builds only, whatever state the scene saved it in.
    if (engine::GameObject* skip = m_refSkipBtn.Get()) skip->SetActive(GameConfig::IsDebugBuild());
    LayoutHomeButton();
}

// The order matters: the home button moves last, so it ends as the last sibling and lies above the
// skip button too.
void DinoCatalogueARUIManager::BringButtonsToFront() {
    MoveToLast(m_refSkipBtn);
    MoveToLast(m_refHomeButton);
}

void DinoCatalogueARUIManager::ShowAROverlay(const std::string& a_strDinoKey) {
    // Without an overlay the card is left out, but the buttons are still raised below.
    if (DinoAROverlayHandler* overlay = CreateAROverlay(DinoMiscConstants::DINO_JUNGLE_OVERLAY_TEMPLATE_NAME)) {
        overlay->ShowDinoToFindUI(a_strDinoKey);
    }
    BringButtonsToFront();
}

void DinoCatalogueARUIManager::ShowARStar() {
    CreateARStar();
    BringButtonsToFront();
}

void DinoCatalogueARUIManager::SetupUI(const std::string& a_strDinoKey) {
    ShowAROverlay(a_strDinoKey);
    ShowARStar();
}

void DinoCatalogueARUIManager::OnHomeButtonClicked() {
    if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnBackClicked();
}

void DinoCatalogueARUIManager::OnSkipButtonClicked() {
    if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnSkipButtonClicked();
}

}  // namespace Zentor::Dino
