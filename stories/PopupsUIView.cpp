/*
 * Opens and closes the story popups in a shared panel and passes their answers on to the story
 * view. The four Show methods lead to ShowPopup, which loads the element named for the type,
 * instantiates it under the panel and hands it a yes and a no answer. An answer goes through the
 * matching On method to DinoStoryView; it does not close the popup itself, which takes a ShowPopup
 * call with false. InitPopusUIView must come first, because without a view the answers do nothing.
 */
#include "stories/PopupsUIView.h"

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/DinoStoryView.h"
#include "stories/LoadStoryData.h"
#include "stories/PopupView.h"

namespace Zentor::Dino {

void PopupsUIView::Describe(engine::TypeBuilder<PopupsUIView>& type) {
    type.Field("popupsParentPanel", &PopupsUIView::popupsParentPanel)
        .Field("pausePopupName", &PopupsUIView::pausePopupName)
        .Field("exitPopupName", &PopupsUIView::exitPopupName)
        .Field("skipPopupName", &PopupsUIView::skipPopupName)
        .Field("startNextPopupName", &PopupsUIView::startNextPopupName);
}

void PopupsUIView::InitPopusUIView(DinoStoryView* a_refView) {
    dinoStoryView = engine::Ref<DinoStoryView>(a_refView);
    SetPanelShown(false);
}

void PopupsUIView::SetPanelShown(bool a_bShown) {
    if (engine::GameObject* panel = popupsParentPanel.Get()) panel->SetActive(a_bShown);
}

void PopupsUIView::ShowPopup(bool a_bShow, PopupType a_eType) {
    // Closing ignores the type: ShowPauseStoryUI(false) also closes an open exit popup.
    if (!a_bShow) {
        if (PopupView* popup = activePopupView.Get()) popup->HidePopup();
        // Dropping the reference at once keeps later timer texts from reaching the popup being
        // destroyed.
        activePopupView.Reset();
        activePopupType = PopupType::NONE;
        SetPanelShown(false);
        return;
    }
    // One popup at a time.
    if (PopupView* open = activePopupView.Get()) open->HidePopup();
    activePopupView.Reset();
    // What differs between the types: the element to load and the two member functions that answer
    // for it. A new popup type needs a case in the switch below.
    struct Answers {
        const std::string* name;
        void (PopupsUIView::*yes)();
        void (PopupsUIView::*no)();
    };
    Answers answers{nullptr, nullptr, nullptr};
    switch (a_eType) {
        case PopupType::PAUSE:
            answers = {&pausePopupName, &PopupsUIView::OnPauseYesClicked, &PopupsUIView::OnPauseNoClicked};
            break;
        case PopupType::EXIT:
            answers = {&exitPopupName, &PopupsUIView::OnExitYesClicked, &PopupsUIView::OnExitNoClicked};
            break;
        case PopupType::SKIP:
            answers = {&skipPopupName, &PopupsUIView::OnSkipYesClicked, &PopupsUIView::OnSkipNoClicked};
            break;
        case PopupType::START_NEXT:
            answers = {&startNextPopupName, &PopupsUIView::OnStartNextYesClicked, &PopupsUIView::OnStartNextNoClicked};
            break;
        case PopupType::NONE:
            break;
    }
    const std::string* name = answers.name;
    // Plain copies for the lambdas below, which run long after the local answers struct is gone.
    auto yes = answers.yes;
    auto no = answers.no;
    if (name != nullptr) {
        engine::GameObject* panel = popupsParentPanel.Get();
        engine::GameObject* created = nullptr;
        if (auto asset = LoadStoryData::LoadStoryUIElement(*name, true)) {
            created = engine::Instantiate(asset, panel != nullptr ? panel->GetTransform() : nullptr);
        }
        // An element counts as a popup only with a PopupView on it; an instance without one is
        // destroyed again so that it does not stay in the panel.
        PopupView* popup = created != nullptr ? created->GetComponent<PopupView>() : nullptr;
        if (popup == nullptr) {
            engine::Debug::LogWarning("WWWWWWWWWW :: [PopupsUIView/ShowPopup] : No popup " + *name);
            if (created != nullptr) engine::Destroy(created);
        } else {
            activePopupView = engine::Ref<PopupView>(popup);
            activePopupType = a_eType;
            // The lambdas hold a bare this, so this is also passed as the owner: the answers are
            // dropped once this component is gone.
            popup->Init(this, [this, yes] { (this->*yes)(); }, [this, no] { (this->*no)(); });
        }
    }
    SetPanelShown(true);
}

void PopupsUIView::ShowPauseStoryUI(bool a_bShow) { ShowPopup(a_bShow, PopupType::PAUSE); }
void PopupsUIView::ShowExitStoryUI(bool a_bShow) { ShowPopup(a_bShow, PopupType::EXIT); }
void PopupsUIView::ShowSkipStoryUI(bool a_bShow) { ShowPopup(a_bShow, PopupType::SKIP); }
void PopupsUIView::ShowStartNextStoryUI(bool a_bShow) { ShowPopup(a_bShow, PopupType::START_NEXT); }

void PopupsUIView::UpdateNewStoryTimer(const std::string& a_strText) {
    // The text goes to whichever popup is open, not only the start-next one, and is dropped when
    // none is.
    if (PopupView* popup = activePopupView.Get()) popup->UpdateMessageText(a_strText);
}

// Yes restarts the story from the pause popup, while no continues it.
void PopupsUIView::OnPauseYesClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnRestartStoryPlay();
}
void PopupsUIView::OnPauseNoClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnContinueStoryPlay();
}
// Here yes confirms stopping the story and no rejects it.
void PopupsUIView::OnExitYesClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnConfirmStopStoryPlay();
}
void PopupsUIView::OnExitNoClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnRejectStopStoryPlay();
}
void PopupsUIView::OnSkipYesClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnConfirmSkipScene();
}
void PopupsUIView::OnSkipNoClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnRejectSkipScene();
}
void PopupsUIView::OnStartNextYesClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnStartNewStoryConfirm();
}
void PopupsUIView::OnStartNextNoClicked() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnStartNewStoryReject();
}

}  // namespace Zentor::Dino
