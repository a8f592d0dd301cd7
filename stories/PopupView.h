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

// A story popup: a message with a yes and a no button, each answered once.
class PopupView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PopupView>& type);

    // Set in the template.
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> helpBtn;
    engine::Ref<engine::Text> messageText;

    // A given answer replaces its button's press handlers; a press removes them, then answers.
    // The answers are tied to a_refOwner: dropped uncalled once it is gone.
    void Init(engine::Object* a_refOwner, std::function<void()> a_fnYesAction, std::function<void()> a_fnNoAction);
    void HidePopup();
    // Korean centred in 8 characters; other languages left-padded to 2.
    void UpdateMessageText(const std::string& a_strText);

private:
    static void Answer(engine::Button* a_refButton, engine::Object* a_refOwner, std::function<void()> a_fnAction);
};

}  // namespace Zentor::Dino
