/*
 * Builds the find step's screen on the canvas and passes its buttons on to DinoStoriesARManager.
 * SetupUI adds the overlay and, for the jungle, the star; with the clock the star waits for
 * OnClockStartAnimationFinished. Whatever is added is followed by BringButtonsToFront, so the
 * buttons stay on top. The home button only opens the exit question, and the step is left when
 * that is confirmed.
 */
#include "stories/DinoStoriesARUIManager.h"

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "globe/ARStarHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "stories/DinoARClockOverlayHandler.h"
#include "stories/DinoStoriesARManager.h"
#include "stories/PopupView.h"

namespace Zentor::Dino {
namespace {

// Siblings on a canvas are drawn in order, so the last one ends up on top.
void MoveToLast(const engine::Ref<engine::GameObject>& a_refObject) {
    if (engine::GameObject* object = a_refObject.Get()) object->GetTransform()->SetAsLastSibling();
}

}  // namespace

void DinoStoriesARUIManager::Describe(engine::TypeBuilder<DinoStoriesARUIManager>& type) {
    type.Field("m_refCanvas", &DinoStoriesARUIManager::m_refCanvas)
        .Field("m_refHomeButton", &DinoStoriesARUIManager::m_refHomeButton)
        .Field("m_refSkipBtn", &DinoStoriesARUIManager::m_refSkipBtn)
        .Method("OnHomeButtonClicked", &DinoStoriesARUIManager::OnHomeButtonClicked)
        .Method("OnSkipButtonClicked", &DinoStoriesARUIManager::OnSkipButtonClicked);
}

void DinoStoriesARUIManager::Awake() {
    // The skip button stays in the scene but is active in debug builds only.
    if (engine::GameObject* skip = m_refSkipBtn.Get()) skip->SetActive(GameConfig::IsDebugBuild());
    LayoutHomeButton();
}

void DinoStoriesARUIManager::BringButtonsToFront() {
    MoveToLast(m_refSkipBtn);
    // Moved second, so the home button lies over the skip button should they overlap.
    MoveToLast(m_refHomeButton);
}

void DinoStoriesARUIManager::SetupUI(AROverlayType a_eOverlayTypeToShow, DinoTimePeriod a_eTimePeriod,
                                     const std::string& a_strDinoToFindInAR) {
    ShowAROverlay(a_eOverlayTypeToShow, a_eTimePeriod, a_strDinoToFindInAR);
    // The clock shows the star at the end of its own animation.
    if (a_eOverlayTypeToShow == AROverlayType::JungleAROverlay) ShowARStar();
}

void DinoStoriesARUIManager::ShowAROverlay(AROverlayType a_eOverlayType, DinoTimePeriod a_eTimePeriod,
                                           const std::string& a_strDinoKey) {
    m_eOverlayTypeToShow = a_eOverlayType;
    if (a_eOverlayType == AROverlayType::ClockAROverlay) {
        // A clock that is still alive is kept, so a repeated call neither stacks a second one nor
        // restarts its animation.
        if (!m_refARClockOverlayHandler.IsAlive()) {
            engine::Canvas* canvas = m_refCanvas.Get();
            auto* clock = InstantiateWith<DinoARClockOverlayHandler>(DinoMiscConstants::DINO_CLOCK_OVERLAY_TEMPLATE_NAME,
                                                                    canvas != nullptr ? canvas->GetTransform() : nullptr);
            m_refARClockOverlayHandler = engine::Ref<DinoARClockOverlayHandler>(clock);
            // The clock is handed this screen along with the period and the key, because the star
            // has to wait for its animation to end.
            if (clock != nullptr) clock->RequestStartInitialAnimation(this, a_eTimePeriod, a_strDinoKey);
        }
    } else if (DinoAROverlayHandler* overlay = CreateAROverlay(DinoMiscConstants::DINO_JUNGLE_OVERLAY_TEMPLATE_NAME)) {
        overlay->ShowDinoToFindUI(a_strDinoKey);
    }
    // Needed after adding an overlay, which would otherwise cover buttons that were on the canvas
    // before it.
    BringButtonsToFront();
}

void DinoStoriesARUIManager::ShowARStar() {
    CreateARStar();
    BringButtonsToFront();
}

void DinoStoriesARUIManager::OnClockStartAnimationFinished() { ShowARStar(); }

// Borrows the star's tracking reactions: "all lost" brings it back and "found" hides it. No marker
// is involved here, and the manager's list of tracked markers is not touched.
void DinoStoriesARUIManager::SetStarShown(bool a_bShown) {
    if (ARStarHandler* star = m_refARStarHandler.Get()) {
        if (a_bShown) {
            star->OnAllTrackersLost();
        } else {
            star->OnTrackerFound();
        }
    }
}

void DinoStoriesARUIManager::OnHomeButtonClicked() {
    // Repeated taps must not stack questions. RemoveExitPopup resets the reference, which opens
    // this guard again.
    if (m_refExitPopup.IsAlive()) return;
    SetStarShown(false);
    engine::Canvas* canvas = m_refCanvas.Get();
    auto* popup = InstantiateWith<PopupView>(EXIT_POPUP_TEMPLATE_NAME, canvas != nullptr ? canvas->GetTransform() : nullptr);
    m_refExitPopup = engine::Ref<PopupView>(popup);
    if (popup == nullptr) return;
    // Both callbacks capture this screen by plain pointer, so they may run only while it exists.
    popup->Init(this, [this] { OnConfirmStoryExitBtnClick(); }, [this] { OnRejectStoryExitBtnClick(); });
}

void DinoStoriesARUIManager::OnSkipButtonClicked() {
    if (DinoStoriesARManager* manager = DinoStoriesARManager::Instance.Get()) manager->OnSkipButtonClicked();
}

// The search was never stopped while the question was open, so bringing the star back and closing
// the popup is all it takes to go on.
void DinoStoriesARUIManager::OnRejectStoryExitBtnClick() {
    SetStarShown(true);
    RemoveExitPopup();
}

void DinoStoriesARUIManager::OnConfirmStoryExitBtnClick() {
    // Closed before the manager is called, because OnBackClicked ends with the unloading of the
    // scene.
    RemoveExitPopup();
    if (DinoStoriesARManager* manager = DinoStoriesARManager::Instance.Get()) manager->OnBackClicked();
}

void DinoStoriesARUIManager::RemoveExitPopup() {
    if (PopupView* popup = m_refExitPopup.Get()) popup->HidePopup();
    // Dropping the reference lets the home button ask again at once, even if the hidden popup
    // object still exists.
    m_refExitPopup.Reset();
}

}  // namespace Zentor::Dino
