/*
 * Fills a fact popup with its text, picture and side decoration, and runs its voice-over.
 * InitPopupView stores the recording's name but starts no sound, so the caller follows it with
 * PlayAudio. A tap on replay later hands the stored name to PlayAudio again. PlayAudio locks the
 * replay button, starts the voice and leaves a coroutine to unlock the button when the clip's
 * length has passed.
 */
#include "lockmode/DinoLMFactPopupView.h"

#include "core/AudioManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "lockmode/DinoLockModeManager.h"

namespace Zentor::Dino {

void DinoLMFactPopupView::Describe(engine::TypeBuilder<DinoLMFactPopupView>& type) {
    type.Field("infoText", &DinoLMFactPopupView::infoText)
        .Field("dinoImage", &DinoLMFactPopupView::dinoImage)
        .Field("replayButton", &DinoLMFactPopupView::replayButton)
        .Field("leftSideImg", &DinoLMFactPopupView::leftSideImg)
        .Field("rightSideImg", &DinoLMFactPopupView::rightSideImg);
}

void DinoLMFactPopupView::InitPopupView(const std::string& msg, const std::string& audioFilename,
                                        const std::string& spriteName, bool isLeftOnScreen) {
    if (engine::Text* text = infoText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    audioFileName = audioFilename;
    message = msg;
    if (engine::Image* picture = dinoImage.Get()) {
        // Cleared first, so that without a manager the template's own picture can't stay: the
        // sprite is then null and the panel is switched off below.
        picture->SetSprite(nullptr);
        DinoLockModeManager* manager = DinoLockModeManager::Instance();
        if (manager != nullptr) picture->SetSprite(manager->LoadSprite(spriteName));
        // An image without a picture would show as a blank panel.
        picture->GetGameObject()->SetActive(picture->GetSprite() != nullptr);
    }
    if (engine::Text* text = infoText.Get()) text->SetText(message);
    if (engine::GameObject* left = leftSideImg.Get()) left->SetActive(!isLeftOnScreen);
    if (engine::GameObject* right = rightSideImg.Get()) right->SetActive(isLeftOnScreen);
    if (engine::Button* button = replayButton.Get()) {
        // Without this, a second InitPopupView would make one tap replay the fact twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, [this] { OnReplayClick(); });
    }
}

float DinoLMFactPopupView::PlayAudio(const std::string& a_strAudioFileName) {
    if (engine::Button* button = replayButton.Get()) button->SetInteractable(false);
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    // Without a manager the length is 0, and the button is unlocked after a wait of zero seconds.
    const float length = manager != nullptr ? manager->PlayVOAudio(a_strAudioFileName) : 0;
    StartCoroutine(EnableReplayButtonAfter(length));
    return length;
}

void DinoLMFactPopupView::OnReplayClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    PlayAudio(audioFileName);
}

void DinoLMFactPopupView::HidePopup() { engine::Destroy(GetGameObject()); }

engine::Routine DinoLMFactPopupView::EnableReplayButtonAfter(float time) {
    co_await engine::WaitForSeconds(time);
    if (engine::Button* button = replayButton.Get()) button->SetInteractable(true);
}

}  // namespace Zentor::Dino
