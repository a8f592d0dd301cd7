#include "globe/DinoExploreUIManager.h"

#include "core/AudioManager.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoExploreManager.h"

namespace Zentor::Dino {
namespace {

// The component of a freshly made template, or null when the template is missing.
template <class T>
T* InstantiateWith(const std::string& a_strTemplateName, engine::Transform* a_refParent) {
    engine::GameObject* created = engine::Instantiate(a_strTemplateName, a_refParent);
    return created != nullptr ? created->GetComponent<T>() : nullptr;
}

}  // namespace

void DinoExploreUIManager::Awake() {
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

void DinoExploreUIManager::SetupUI() {
    ShowAROverlay();
    ShowARStar();
    ShowARTopUI();
}

void DinoExploreUIManager::ShowAROverlay() {
    if (!m_refAROverlayHandler.IsAlive()) {
        engine::Canvas* canvas = m_refCanvas.Get();
        m_refAROverlayHandler = engine::Ref<DinoAROverlayHandler>(InstantiateWith<DinoAROverlayHandler>(
            DinoMiscConstants::DINO_CLOUD_OVERLAY_TEMPLATE_NAME, canvas != nullptr ? canvas->GetTransform() : nullptr));
    }
    MoveHomeButtonToTop();
}

void DinoExploreUIManager::ShowARStar() {
    if (!m_refARStarHandler.IsAlive()) {
        m_refARStarHandler =
            engine::Ref<ARStarHandler>(InstantiateWith<ARStarHandler>(DinoMiscConstants::DINO_AR_STAR_TEMPLATE_NAME(), nullptr));
    }
    MoveHomeButtonToTop();
}

void DinoExploreUIManager::ShowARTopUI() {
    if (!m_refARTopUI.IsAlive()) {
        m_refARTopUI = engine::Ref<ARTopUIHandler>(
            InstantiateWith<ARTopUIHandler>(DinoMiscConstants::DINO_AR_TOP_UI_TEMPLATE_NAME(), nullptr));
    }
    MoveHomeButtonToTop();
}

void DinoExploreUIManager::RemoveAROverlay() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) engine::Destroy(overlay->GetGameObject());
    m_refAROverlayHandler.Reset();
}

void DinoExploreUIManager::RemoveARStar() {
    if (ARStarHandler* star = m_refARStarHandler.Get()) engine::Destroy(star->GetGameObject());
    m_refARStarHandler.Reset();
}

void DinoExploreUIManager::RemoveARTopUI() {
    if (ARTopUIHandler* topUI = m_refARTopUI.Get()) engine::Destroy(topUI->GetGameObject());
    m_refARTopUI.Reset();
}

void DinoExploreUIManager::RemoveAllUI() {
    RemoveAROverlay();
    RemoveARStar();
}

void DinoExploreUIManager::OnTrackerFound() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnTrackerFound();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnTrackerFound();
}

void DinoExploreUIManager::OnAllTrackersLost() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnAllTrackersLost();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnAllTrackersLost();
}

void DinoExploreUIManager::OnHomeButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (DinoExploreManager* manager = DinoExploreManager::Instance.Get()) manager->OnBackClicked();
}

void DinoExploreUIManager::MoveHomeButtonToTop() {
    if (engine::GameObject* button = m_refHomeButton.Get()) button->GetTransform()->SetAsLastSibling();
}

}  // namespace Zentor::Dino
