/*
 * Holds what a scan screen shares with the screens derived from it: the overlay, the star and the
 * home button's layout. The Create methods make a part only while none is alive, the Remove
 * methods destroy it and empty the handle, and marker news goes to whichever parts exist.
 */
#include "globe/DinoScanScreenUI.h"

#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"

namespace Zentor::Dino {

void DinoScanScreenUI::RemoveAROverlay() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) engine::Destroy(overlay->GetGameObject());
    // Emptied at once, so a new overlay can be created without waiting for the destroyed one to
    // go.
    m_refAROverlayHandler.Reset();
}

void DinoScanScreenUI::RemoveARStar() {
    if (ARStarHandler* star = m_refARStarHandler.Get()) engine::Destroy(star->GetGameObject());
    m_refARStarHandler.Reset();
}

void DinoScanScreenUI::RemoveAllUI() {
    RemoveAROverlay();
    RemoveARStar();
}

void DinoScanScreenUI::OnTrackerFound() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnTrackerFound();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnTrackerFound();
}

void DinoScanScreenUI::OnAllTrackersLost() {
    if (DinoAROverlayHandler* overlay = m_refAROverlayHandler.Get()) overlay->OnAllTrackersLost();
    if (ARStarHandler* star = m_refARStarHandler.Get()) star->OnAllTrackersLost();
}

void DinoScanScreenUI::LayoutHomeButton() {
    engine::GameObject* button = m_refHomeButton.Get();
    engine::RectTransform* rect = button != nullptr ? button->GetRectTransform() : nullptr;
    if (rect == nullptr) return;
    // A ratio of 1.78 takes the large button, 1.33 the small one.
    if (Helper::GetAspectRatio() >= 1.6f) {
        rect->SetAnchoredPosition({60, -60});
        rect->SetSizeDelta({260, 260});
    } else {
        rect->SetAnchoredPosition({40, -40});
        rect->SetSizeDelta({160, 160});
    }
}

DinoAROverlayHandler* DinoScanScreenUI::CreateAROverlay(const std::string& a_strTemplateName) {
    // Null here means that nothing new was made, not that there is no overlay; a caller gets the
    // pointer only for one this call has created.
    if (m_refAROverlayHandler.IsAlive()) return nullptr;
    engine::Canvas* canvas = m_refCanvas.Get();
    DinoAROverlayHandler* overlay =
        InstantiateWith<DinoAROverlayHandler>(a_strTemplateName, canvas != nullptr ? canvas->GetTransform() : nullptr);
    m_refAROverlayHandler = engine::Ref<DinoAROverlayHandler>(overlay);
    return overlay;
}

void DinoScanScreenUI::CreateARStar() {
    if (m_refARStarHandler.IsAlive()) return;
    m_refARStarHandler =
        engine::Ref<ARStarHandler>(InstantiateWith<ARStarHandler>(DinoMiscConstants::DINO_AR_STAR_TEMPLATE_NAME(), nullptr));
}

}  // namespace Zentor::Dino
