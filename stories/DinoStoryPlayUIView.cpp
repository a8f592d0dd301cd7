/*
 * Drives the buttons and subtitle texts laid over a playing story, passing presses on to the
 * DinoStoryView it was given. InitDinoStoryPlayUI supplies that view and hides the parts a scene
 * turns on later; Start connects the fixed buttons and registers the texts for localization. The
 * interaction button is different: its action is replaced each time SetupInteractionButton is
 * called. The debug option adds two buttons and a status line that Update rewrites.
 */
#include "stories/DinoStoryPlayUIView.h"

#include "core/GameConfig.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stories/DinoStoryView.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

void SetShown(engine::Component* a_refComponent, bool a_bShown) {
    if (a_refComponent != nullptr) a_refComponent->GetGameObject()->SetActive(a_bShown);
}

}  // namespace

void DinoStoryPlayUIView::Describe(engine::TypeBuilder<DinoStoryPlayUIView>& type) {
    type.Field("storyPanelUI", &DinoStoryPlayUIView::storyPanelUI)
        .Field("stopStoryPlayBtn", &DinoStoryPlayUIView::stopStoryPlayBtn)
        .Field("hintStoryBtn", &DinoStoryPlayUIView::hintStoryBtn)
        .Field("pauseStoryPlayBtn", &DinoStoryPlayUIView::pauseStoryPlayBtn)
        .Field("interactionButton", &DinoStoryPlayUIView::interactionButton)
        .Field("dialogueTextPanel", &DinoStoryPlayUIView::dialogueTextPanel)
        .Field("dialogueTextHolder", &DinoStoryPlayUIView::dialogueTextHolder)
        .Field("dialogueTextHolder2", &DinoStoryPlayUIView::dialogueTextHolder2)
        .Field("storyDebugText", &DinoStoryPlayUIView::storyDebugText)
        .Field("replaySceneButton", &DinoStoryPlayUIView::replaySceneButton)
        .Field("playPreviousSceneBtn", &DinoStoryPlayUIView::playPreviousSceneBtn);
}

// The view is looked up when the button is pressed, not when it is wired. Start may therefore run
// without regard to when dinoStoryView is set, and a press does nothing once the view is gone.
void DinoStoryPlayUIView::Wire(const engine::Ref<engine::Button>& a_refButton, void (DinoStoryView::*a_fnHandler)()) {
    engine::Button* button = a_refButton.Get();
    if (button == nullptr) return;
    button->OnClick().AddListener(this, [this, a_fnHandler] {
        if (DinoStoryView* view = dinoStoryView.Get()) (view->*a_fnHandler)();
    });
}

void DinoStoryPlayUIView::Start() {
    Wire(pauseStoryPlayBtn, &DinoStoryView::OnPauseStoryPlay);
    Wire(stopStoryPlayBtn, &DinoStoryView::OnStopStoryPlay);
    Wire(hintStoryBtn, &DinoStoryView::OnSkipScenePlay);
    // Wiring and visibility follow the option as it stands at this moment; Update asks for it
    // again on every frame.
    const bool debug = GameConfig::DoesUserWantsDebugStoryMode();
    if (debug) {
        Wire(replaySceneButton, &DinoStoryView::OnReplayScene);
        Wire(playPreviousSceneBtn, &DinoStoryView::OnPlayPreviousScene);
    }
    SetShown(replaySceneButton.Get(), debug);
    SetShown(playPreviousSceneBtn.Get(), debug);
    SetShown(storyDebugText.Get(), debug);
    for (engine::Text* text : {dialogueTextHolder.Get(), dialogueTextHolder2.Get(), storyDebugText.Get()}) {
        if (text != nullptr) TextLocalizationExtension::AddDynamicLocalizationText(text);
    }
}

void DinoStoryPlayUIView::Update() {
    if (!GameConfig::DoesUserWantsDebugStoryMode()) return;
    engine::Text* text = storyDebugText.Get();
    DinoStoryView* view = dinoStoryView.Get();
    if (text == nullptr || view == nullptr) return;
    // With no scene or action current the line still prints, showing -1 for the scene and 0 for
    // the action.
    text->SetText(fmt::format("{0} : SceneId = {1}, ActionId = {2} <br> Animation = {3}, SFX = {4}",
                              view->MainResourceFileName, view->CurrSceneId(), view->CurrActionId(),
                              view->CurrAnimation(), view->CurrSFXName()));
}

void DinoStoryPlayUIView::InitDinoStoryPlayUI(DinoStoryView* a_refView) {
    dinoStoryView = engine::Ref<DinoStoryView>(a_refView);
    // The optional parts are put into their hidden state before the panel is activated, so what
    // the template left switched on does not show.
    ShowSkipButton(false);
    SetInteractionButtonStatus(false, "");
    SetDialoguePanelStatus(false, "");
    if (engine::GameObject* panel = storyPanelUI.Get()) panel->SetActive(true);
}

void DinoStoryPlayUIView::ShowSkipButton(bool a_bShow) { SetShown(hintStoryBtn.Get(), a_bShow); }

void DinoStoryPlayUIView::SetInteractionButtonStatus(bool a_bEnable, const std::string& a_strText) {
    engine::Button* button = interactionButton.Get();
    if (button == nullptr) return;
    button->GetGameObject()->SetActive(a_bEnable);
    // An empty text means that the label keeps its last wording, so hiding the button with ""
    // costs no text change.
    if (a_strText.empty()) return;
    if (engine::Text* label = button->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
        TextLocalizationExtension::AddDynamicLocalizationText(label);
        label->SetText(a_strText);
    }
}

void DinoStoryPlayUIView::SetupInteractionButton(bool a_bEnable, const std::string& a_strText,
                                                 engine::Object* a_refOwner, std::function<void()> a_fnAction) {
    SetInteractionButtonStatus(a_bEnable, a_strText);
    engine::Button* button = interactionButton.Get();
    if (button == nullptr) return;
    // Earlier actions are removed even when the button is being disabled. Without this, each
    // action that shows the button would add another listener, and one press would run the steps
    // of past actions too.
    button->OnClick().RemoveAllListeners();
    if (a_bEnable && a_fnAction) button->OnClick().AddListener(a_refOwner, std::move(a_fnAction));
}

void DinoStoryPlayUIView::SetDialoguePanelStatus(bool a_bEnable, const std::string& a_strText) {
    // The text is written whether the panel is shown or hidden, so passing "" while hiding also
    // clears the old subtitle from both holders.
    if (engine::GameObject* panel = dialogueTextPanel.Get()) panel->SetActive(a_bEnable);
    SetDialogueText(a_strText);
}

void DinoStoryPlayUIView::SetDialogueText(const std::string& a_strText) {
    if (engine::Text* text = dialogueTextHolder.Get()) text->SetText(a_strText);
    if (engine::Text* text = dialogueTextHolder2.Get()) text->SetText(a_strText);
}

// The whole screen object goes, not just its panel. A holder of a reference must drop it and build
// a new screen for the next story.
void DinoStoryPlayUIView::HideStoryPlayUI() { engine::Destroy(GetGameObject()); }

}  // namespace Zentor::Dino
