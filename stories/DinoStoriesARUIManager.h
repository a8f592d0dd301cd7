#pragma once

#include "core/DinoTimePeriod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "globe/DinoScanScreenUI.h"
#include "stories/AROverlayType.h"

#include <string>

namespace Zentor::Dino {

class DinoARClockOverlayHandler;
class PopupView;

// The scan screen of the story's find step: the jungle or clock overlay with the card of the
// dinosaur to find, the scan hint, the home button (behind an exit question) and the testers'
// skip button.
class DinoStoriesARUIManager : public DinoScanScreenUI {
public:
    static void Describe(engine::TypeBuilder<DinoStoriesARUIManager>& type);

    static inline const std::string EXIT_POPUP_TEMPLATE_NAME = "StoryUIElements/popup-exit";

    engine::Ref<DinoARClockOverlayHandler> m_refARClockOverlayHandler;
    AROverlayType m_eOverlayTypeToShow = AROverlayType::ClockAROverlay;
    engine::Ref<PopupView> m_refExitPopup;
    // Set in the scene.
    engine::Ref<engine::GameObject> m_refSkipBtn;

    void Awake() override;

    void SetupUI(AROverlayType a_eOverlayTypeToShow, DinoTimePeriod a_eTimePeriod, const std::string& a_strDinoToFindInAR);
    void ShowAROverlay(AROverlayType a_eOverlayType, DinoTimePeriod a_eTimePeriod, const std::string& a_strDinoKey);
    void ShowARStar();
    // Shows the star once the clock's first animation is over.
    void OnClockStartAnimationFinished();

    // Bound to the buttons; the exit question's answers.
    void OnHomeButtonClicked();
    void OnSkipButtonClicked();
    void OnConfirmStoryExitBtnClick();
    void OnRejectStoryExitBtnClick();
    void RemoveExitPopup();

private:
    // The buttons are drawn over everything the screen adds.
    void BringButtonsToFront();
    void SetStarShown(bool a_bShown);
};

}  // namespace Zentor::Dino
