/*
 * Fills in a popup, arms its buttons and takes it down again. Callers set the texts through the
 * Update methods first and then call Init, which arms the buttons and shows the panel last.
 * HidePopup destroys the popup's whole object, so a closed view cannot be shown again and a new
 * one has to be made from the template.
 */
#include "roomar/ARPopupView.h"

#include "core/TextLocalizationExtension.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"

namespace ARKitMode {
namespace {

// Clears the button's listeners before adding one, so a repeated Init does not stack actions. The
// handler clears them again before it runs the action, so a second press finds nothing to call.
void ActOnce(engine::Button* a_refButton, std::function<void()> a_action) {
    if (a_refButton == nullptr || !a_action) return;
    a_refButton->OnClick().RemoveAllListeners();
    engine::Ref<engine::Button> button(a_refButton);
    a_refButton->OnClick().AddListener(a_refButton, [button, action = std::move(a_action)] {
        if (engine::Button* pressed = button.Get()) pressed->OnClick().RemoveAllListeners();
        action();
    });
}

void SetButtonText(engine::Button* a_refButton, const std::string& a_strText) {
    if (a_refButton == nullptr) return;
    engine::Text* label = a_refButton->GetComponentInChildren<engine::Text>(true);
    if (label == nullptr) return;
    // The label gets the same localization step here that Init gives the title and message.
    TextLocalizationExtension::AddDynamicLocalizationText(label);
    label->SetText(a_strText);
}

}  // namespace

void ARPopupView::Describe(engine::TypeBuilder<ARPopupView>& type) {
    type.Field("popupPanel", &ARPopupView::popupPanel)
        .Field("yesBtn", &ARPopupView::yesBtn)
        .Field("noBtn", &ARPopupView::noBtn)
        .Field("titleText", &ARPopupView::titleText)
        .Field("messageText", &ARPopupView::messageText);
}

void ARPopupView::Init(std::function<void()> yesAction, std::function<void()> noAction) {
    TextLocalizationExtension::AddDynamicLocalizationText(titleText.Get());
    TextLocalizationExtension::AddDynamicLocalizationText(messageText.Get());
    ActOnce(yesBtn.Get(), std::move(yesAction));
    ActOnce(noBtn.Get(), std::move(noAction));
    if (engine::GameObject* panel = popupPanel.Get()) panel->SetActive(true);
}

void ARPopupView::HidePopup() { engine::Destroy(GetGameObject()); }

void ARPopupView::UpdateTitleText(const std::string& text) {
    if (engine::Text* title = titleText.Get()) title->SetText(text);
}

void ARPopupView::UpdateMessageText(const std::string& text) {
    if (engine::Text* message = messageText.Get()) message->SetText(text);
}

void ARPopupView::UpdateYesBtnText(const std::string& text) { SetButtonText(yesBtn.Get(), text); }

}  // namespace ARKitMode
