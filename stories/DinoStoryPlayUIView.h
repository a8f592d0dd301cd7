#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zentor::Dino {

class DinoStoryView;

// The screen over a story being played: pause, exit and skip buttons, the Next (or "AR")
// button, the subtitle panel, and for the debug story option a replay and a back button and
// a line naming what plays.
class DinoStoryPlayUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStoryPlayUIView>& type);

    // Set in the template.
    engine::Ref<engine::GameObject> storyPanelUI;
    engine::Ref<engine::Button> stopStoryPlayBtn;
    // The skip button.
    engine::Ref<engine::Button> hintStoryBtn;
    engine::Ref<engine::Button> pauseStoryPlayBtn;
    // The Next or "AR" button.
    engine::Ref<engine::Button> interactionButton;
    engine::Ref<engine::GameObject> dialogueTextPanel;
    // Two texts that always show the same subtitle.
    engine::Ref<engine::Text> dialogueTextHolder;
    engine::Ref<engine::Text> dialogueTextHolder2;
    engine::Ref<engine::Text> storyDebugText;
    engine::Ref<engine::Button> replaySceneButton;
    engine::Ref<engine::Button> playPreviousSceneBtn;
    engine::Ref<DinoStoryView> dinoStoryView;

    void Start() override;
    void Update() override;

    void InitDinoStoryPlayUI(DinoStoryView* a_refView);
    void ShowSkipButton(bool a_bShow);
    void SetInteractionButtonStatus(bool a_bEnable, const std::string& a_strText);
    // As SetInteractionButtonStatus; a press then runs `a_fnAction` (none: nothing).
    // The action is tied to a_refOwner: dropped uncalled once it is gone.
    void SetupInteractionButton(bool a_bEnable, const std::string& a_strText, engine::Object* a_refOwner,
                                std::function<void()> a_fnAction);
    void SetDialoguePanelStatus(bool a_bEnable, const std::string& a_strText);
    void SetDialogueText(const std::string& a_strText);
    void HideStoryPlayUI();

private:
    void Wire(const engine::Ref<engine::Button>& a_refButton, void (DinoStoryView::*a_fnHandler)());
};

}  // namespace Zentor::Dino
