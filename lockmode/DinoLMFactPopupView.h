#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zentor::Dino {

// One fun fact in a popup beside the dinosaur: its text, its picture and a replay button for
// its voice-over; the decoration on the side towards the dinosaur.
class DinoLMFactPopupView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoLMFactPopupView>& type);

    // Set in the template.
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> dinoImage;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::GameObject> leftSideImg;
    engine::Ref<engine::GameObject> rightSideImg;

    std::string audioFileName;
    std::string message;

    void InitPopupView(const std::string& msg, const std::string& audioFilename, const std::string& spriteName,
                       bool isLeftOnScreen);
    // The voice-over's length in seconds.
    float PlayAudio(const std::string& a_strAudioFileName);
    void OnReplayClick();
    void HidePopup();

private:
    engine::Routine EnableReplayButtonAfter(float time);
};

}  // namespace Zentor::Dino
