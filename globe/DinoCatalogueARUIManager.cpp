#include "globe/DinoCatalogueARUIManager.h"

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoCatalogueARManager.h"

namespace Zentor::Dino {
namespace {

// The component of a freshly made template, or null when the template is missing.
template <class T>
T* InstantiateWith(const std::string& a_strTemplateName, engine::Transform* a_refParent) {
    engine::GameObject* created = engine::Instantiate(a_strTemplateName, a_refParent);
    return created != nullptr ? created->GetComponent<T>() : nullptr;
}

void MoveToLast(const engine::Ref<engine::GameObject>& a_refObject) {
    if (engine::GameObject* object = a_refObject.Get()) object->GetTransform()->SetAsLastSibling();
}

}  // namespace

void DinoCatalogueARUIManager::Awake() {
    if (engine::GameObject* skip = m_refSkipBtn.Get()) skip->SetActive(GameConfig::IsDebugBuild());
    LayoutHomeButton();
}

void DinoCatalogueARUIManager::LayoutHomeButton() {
    engine::GameObject* button = m_refHomeButton.Get();
    engine::RectTransform* rect = button != nullptr ? button->GetRectTransform() : nullptr;
    if (rect == nullptr) return;
    if (Helper::GetAspectRatio() >= 1.6f) {
        rect->SetAnchoredPosition({60, -60});
        rect->SetSizeDelta({260, 260});
    } else {
        rect->SetAnchoredPosition({40, -40});
        rect->SetSizeDelta({160, 160});
    }
}

void DinoCatalogueARUIManager::BringButtonsToFront() {
    MoveToLast(m_refSkipBtn);
    MoveToLast(m_refHomeButton);
}

void DinoCatalogueARUIManager::ShowAROverlay(const std::string& a_strDinoKey) {
    if (!m_refAROverlayHandler.IsAlive()) {
        engine::Canvas* canvas = m_refCanvas.Get();
        DinoAROverlayHandler* overlay = InstantiateWith<DinoAROverlayHandler>(
            DinoMiscConstants::DINO_JUNGLE_OVERLAY_TEMPLATE_NAME, canvas != nullptr ? canvas->GetTransform() : nullptr);
        m_refAROverlayHandler = engine::Ref<DinoAROverlayHandler>(overlay);
        if (overlay != nullptr) overlay->ShowDinoToFindUI(a_strDinoKey);
    }
    BringButtonsToFront();
}

void DinoCatalogueARUIManager::ShowARStar() {
    if (!m_refARStarHandler.IsAlive()) {
        m_refARStarHandler = engine::Ref<ARStarHandler>(
            InstantiateWith<ARStarHandler>(DinoMiscConstants::DINO_AR_STAR_TEMPLATE_NAME(), nullptr));
    }
    BringButtonsToFront();
}

void DinoCatalogueARUIManager::SetupUI(const std::string& a_strDinoKey) {
    ShowAROverlay(a_strDinoKey);
    ShowARStar();
}

void DinoCatalogueARUIManager::RemoveAROverlay() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) engine::Destroy(overlay->GetGameObject());
    m_refAROverlayHandler.Reset();
}

void DinoCatalogueARUIManager::RemoveARStar() {
    if (ARStarHandler* star = m_refARStarHandler.Get()) engine::Destroy(star->GetGameObject());
    m_refARStarHandler.Reset();
}

void DinoCatalogueARUIManager::RemoveAllUI() {
    RemoveAROverlay();
    RemoveARStar();
}

void DinoCatalogueARUIManager::OnTrackerFound() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnTrackerFound();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnTrackerFound();
}

void DinoCatalogueARUIManager::OnAllTrackersLost() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnAllTrackersLost();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnAllTrackersLost();
}

void DinoCatalogueARUIManager::OnHomeButtonClicked() {
    if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnBackClicked();
}

void DinoCatalogueARUIManager::OnSkipButtonClicked() {
    if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnSkipButtonClicked();
}

}  // namespace Zentor::Dino
