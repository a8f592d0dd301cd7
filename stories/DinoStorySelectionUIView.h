#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace Zentor::Dino {

class DinoStorySelectionButtonView;
class DinoStoryView;
class PopupVOData;
class PopupView;

// The story selection screen: one button per story in list order, a home button that says
// goodbye before going back to the home screen, and a hint button.
class DinoStorySelectionUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStorySelectionUIView>& type);

    // Set in the template.
    std::vector<engine::Ref<DinoStorySelectionButtonView>> storySelectionButtonViews;
    engine::Ref<PopupView> exitPopupView;
    engine::Ref<PopupVOData> exitPopupVOData;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> hintButton;

    engine::Ref<DinoStoryView> dinoStoryView;

    // Each button gets the list entry at its position (none past the list's end).
    void InitStorySelectionUIView(DinoStoryView* a_refView);
    void HideStorySelectionUI();
    // Marks the button of story number `a_iStoryIndex` (from 1) completed.
    void OnStoryComplete(int a_iStoryIndex);
    void OnHomeButtonClicked();
    void OnHintButtonClicked();

private:
    engine::Routine ExitToHome();
    // While the goodbye plays nothing on the screen answers.
    void SetButtonsInteractable(bool a_bInteractable);
    bool m_bIsExiting = false;
};

}  // namespace Zentor::Dino
