/*
 * Builds Explore's scan screen from the shared pieces in DinoScanScreenUI, which creates the
 * overlay and the star and passes marker news to them. DinoExploreManager calls SetupUI; each Show
 * step creates its part only if none is alive, then puts the home button last again. A click on
 * that button goes back to the manager, which takes the overlay and the star down.
 */
#include "globe/DinoExploreUIManager.h"

#include "core/AudioManager.h"
#include "core/DinoMiscConstants.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoExploreManager.h"

namespace Zentor::Dino {
void DinoExploreUIManager::Describe(engine::TypeBuilder<DinoExploreUIManager>& type) {
    type.Field("m_refCanvas", &DinoExploreUIManager::m_refCanvas)
        .Field("m_refHomeButton", &DinoExploreUIManager::m_refHomeButton)
        .Method("SetupUI", &DinoExploreUIManager::SetupUI)
        .Method("ShowAROverlay", &DinoExploreUIManager::ShowAROverlay)
        .Method("ShowARStar", &DinoExploreUIManager::ShowARStar)
        .Method("ShowARTopUI", &DinoExploreUIManager::ShowARTopUI)
        .Method("RemoveAROverlay", &DinoExploreUIManager::RemoveAROverlay)
        .Method("RemoveARStar", &DinoExploreUIManager::RemoveARStar)
        .Method("RemoveARTopUI", &DinoExploreUIManager::RemoveARTopUI)
        .Method("RemoveAllUI", &DinoExploreUIManager::RemoveAllUI)
        .Method("OnTrackerFound", &DinoExploreUIManager::OnTrackerFound)
        .Method("OnAllTrackersLost", &DinoExploreUIManager::OnAllTrackersLost)
        .Method("OnHomeButtonClicked", &DinoExploreUIManager::OnHomeButtonClicked);
}

void DinoExploreUIManager::Awake() { LayoutHomeButton(); }

void DinoExploreUIManager::SetupUI() {
    ShowAROverlay();
    ShowARStar();
    ShowARTopUI();
}

void DinoExploreUIManager::ShowAROverlay() {
    CreateAROverlay(DinoMiscConstants::DINO_CLOUD_OVERLAY_TEMPLATE_NAME);
    MoveHomeButtonToTop();
}

void DinoExploreUIManager::ShowARStar() {
    CreateARStar();
    MoveHomeButtonToTop();
}

void DinoExploreUIManager::ShowARTopUI() {
    // A bar that is still alive is kept, so calling this twice gives one bar.
    if (!m_refARTopUI.IsAlive()) {
        m_refARTopUI = engine::Ref<ARTopUIHandler>(
            InstantiateWith<ARTopUIHandler>(DinoMiscConstants::DINO_AR_TOP_UI_TEMPLATE_NAME(), nullptr));
    }
    MoveHomeButtonToTop();
}

// Separate from RemoveAllUI, which takes down only the overlay and the star.
void DinoExploreUIManager::RemoveARTopUI() {
    if (ARTopUIHandler* topUI = m_refARTopUI.Get()) engine::Destroy(topUI->GetGameObject());
    m_refARTopUI.Reset();
}

void DinoExploreUIManager::OnHomeButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    // Without a manager the click only sounds and nothing is left.
    if (DinoExploreManager* manager = DinoExploreManager::Instance.Get()) manager->OnBackClicked();
}

void DinoExploreUIManager::MoveHomeButtonToTop() {
    // The last sibling is drawn over the others under the same parent, so this has to follow each
    // new piece added there.
    if (engine::GameObject* button = m_refHomeButton.Get()) button->GetTransform()->SetAsLastSibling();
}

}  // namespace Zentor::Dino
