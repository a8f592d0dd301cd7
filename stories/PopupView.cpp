/*
 * Runs one yes/no popup from arming its buttons to its removal. Init hooks the two answers to
 * their buttons through Answer and shows the panel; after that UpdateMessageText changes the
 * message and HidePopup ends the popup. A button, panel or text that is not set is skipped.
 */
#include "stories/PopupView.h"

#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stories/StringExtensions.h"

namespace Zentor::Dino {

void PopupView::Describe(engine::TypeBuilder<PopupView>& type) {
    type.Field("popupPanel", &PopupView::popupPanel)
        .Field("yesBtn", &PopupView::yesBtn)
        .Field("noBtn", &PopupView::noBtn)
        .Field("helpBtn", &PopupView::helpBtn)
        .Field("messageText", &PopupView::messageText)
        .Method("HidePopup", &PopupView::HidePopup);
}

void PopupView::Answer(engine::Button* a_refButton, engine::Object* a_refOwner, std::function<void()> a_fnAction) {
    // A missing button or an empty action leaves the present press handlers as they are.
    if (a_refButton == nullptr || !a_fnAction) return;
    a_refButton->OnClick().RemoveAllListeners();
    // The listener keeps a Ref, so a button that is gone by then is skipped and the answer still
    // runs.
    engine::Ref<engine::Button> button(a_refButton);
    a_refButton->OnClick().AddListener(a_refOwner, [button, a_fnAction] {
        if (engine::Button* pressed = button.Get()) pressed->OnClick().RemoveAllListeners();
        a_fnAction();
    });
}

void PopupView::Init(engine::Object* a_refOwner, std::function<void()> a_fnYesAction,
                     std::function<void()> a_fnNoAction) {
    Answer(yesBtn.Get(), a_refOwner, std::move(a_fnYesAction));
    Answer(noBtn.Get(), a_refOwner, std::move(a_fnNoAction));
    if (engine::GameObject* panel = popupPanel.Get()) panel->SetActive(true);
    if (engine::Text* text = messageText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
}

// Destroys the whole popup object, not just its panel, so showing it again takes a new instance.
void PopupView::HidePopup() { engine::Destroy(GetGameObject()); }

void PopupView::UpdateMessageText(const std::string& a_strText) {
    engine::Text* text = messageText.Get();
    if (text == nullptr) return;
    // Outside Korean, "9" is padded to two characters and "10" stays as it is.
    text->SetText(LanguageManager::CurrentLanguage() == DinoLanguages::Korean ? StringExtensions::PadBoth(a_strText, 8)
                                                                              : StringExtensions::PadLeft(a_strText, 2));
}

}  // namespace Zentor::Dino
