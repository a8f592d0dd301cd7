#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace ARKitMode {

// Every room-AR popup: a panel, up to two buttons and two texts, each of which a template
// may leave out.
class ARPopupView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARPopupView>& type);

    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;

    // Each given action becomes its button's one listener, acting once; a missing action
    // leaves that button as it is. Then the panel shows.
    void Init(std::function<void()> yesAction, std::function<void()> noAction);
    void HidePopup();
    void UpdateTitleText(const std::string& text);
    void UpdateMessageText(const std::string& text);
    void UpdateYesBtnText(const std::string& text);
};

}  // namespace ARKitMode
