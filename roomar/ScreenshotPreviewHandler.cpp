/*
 * Plays the screenshot popup as one timed coroutine. ShowUI stores the callback and starts
 * PlaySequence, which alternates sounds with Animate and runs the callback last. SetPreviewTexture
 * only swaps the picture and has no part in the timing. HideUI destroys the whole game object.
 */
#include "roomar/ScreenshotPreviewHandler.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace ARKitMode {

void ScreenshotPreviewHandler::Describe(engine::TypeBuilder<ScreenshotPreviewHandler>& type) {
    type.Field("screenshotPreviewImg", &ScreenshotPreviewHandler::screenshotPreviewImg)
        .Field("m_refAnimator", &ScreenshotPreviewHandler::m_refAnimator);
}

void ScreenshotPreviewHandler::SetPreviewTexture(std::shared_ptr<engine::Texture2D> picture) {
    if (engine::RawImage* image = screenshotPreviewImg.Get()) image->SetTexture(std::move(picture));
}

void ScreenshotPreviewHandler::ShowUI(std::function<void()> onOk) {
    okAction = std::move(onOk);
    StartCoroutine(PlaySequence());
}

void ScreenshotPreviewHandler::HideUI() { engine::Destroy(GetGameObject()); }

void ScreenshotPreviewHandler::PlaySFX(const std::string& clipName) {
    auto clip = engine::Resources::Load<engine::AudioClip>(clipName);
    Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get();
    if (clip != nullptr && audio != nullptr) audio->PlaySFXAudio(clip, 1, false, false);
}

// Taken by value, so the name lives in the coroutine's frame across the waits.
engine::Routine ScreenshotPreviewHandler::Animate(std::string trigger) {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger(trigger);
    // A trigger takes effect when the animator next updates, so the state's length is read a frame
    // later.
    co_await engine::EndOfFrame();
    // Fetched again, as the animator may be gone after the wait; the length then counts as 0.
    engine::Animator* animator = m_refAnimator.Get();
    co_await engine::WaitForSeconds(animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0);
}

engine::Routine ScreenshotPreviewHandler::PlaySequence() {
    PlaySFX("camera_shutter");
    co_await Animate("flash");
    PlaySFX("picture_success");
    co_await engine::WaitForSeconds(SHOWN_SECONDS);
    co_await Animate("scaledown");
    if (okAction) okAction();
}

}  // namespace ARKitMode
