#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stories/PopupType.h"

#include <string>

namespace Zentor::Dino {

class DinoStoryView;
class PopupView;

// The story popups (pause, exit, skip, start-next), one open at a time over the story.
class PopupsUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PopupsUIView>& type);

    // Set in the scene: the panel they open in and the screen elements of the four.
    engine::Ref<engine::GameObject> popupsParentPanel;
    std::string pausePopupName;
    std::string exitPopupName;
    std::string skipPopupName;
    std::string startNextPopupName;

    PopupType activePopupType = PopupType::NONE;
    engine::Ref<PopupView> activePopupView;
    engine::Ref<DinoStoryView> dinoStoryView;

    void InitPopusUIView(DinoStoryView* a_refView);
    // Opening replaces nothing: the popup of the type opens in the panel with its answers;
    // closing destroys the open one and hides the panel.
    void ShowPopup(bool a_bShow, PopupType a_eType);
    void ShowPauseStoryUI(bool a_bShow);
    void ShowExitStoryUI(bool a_bShow);
    void ShowSkipStoryUI(bool a_bShow);
    void ShowStartNextStoryUI(bool a_bShow);
    // The open popup's message.
    void UpdateNewStoryTimer(const std::string& a_strText);

    // The answers, as the popups give them.
    void OnPauseYesClicked();
    void OnPauseNoClicked();
    void OnExitYesClicked();
    void OnExitNoClicked();
    void OnSkipYesClicked();
    void OnSkipNoClicked();
    void OnStartNextYesClicked();
    void OnStartNextNoClicked();

private:
    void SetPanelShown(bool a_bShown);
};

}  // namespace Zentor::Dino
