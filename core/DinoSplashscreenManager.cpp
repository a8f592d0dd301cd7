/*
 * Runs the splash sequence as one coroutine. Awake sets the locale and loads the configuration
 * before Start launches ShowSplash, which waits out the logo animation, starts the music, shows
 * the overlay and then loads the set-up scene. The scene references and the two manager instances
 * are each checked for null, so an absent one skips its step and the app still moves on.
 */
#include "core/DinoSplashscreenManager.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/OverlayImageManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"

#include <locale>

namespace Zentor::Dino {

void DinoSplashscreenManager::Describe(engine::TypeBuilder<DinoSplashscreenManager>& type) {
    type.Field("m_refMintaloomSplashAudioSource", &DinoSplashscreenManager::m_refMintaloomSplashAudioSource)
        .Field("m_refMintaloomSplashAnimation", &DinoSplashscreenManager::m_refMintaloomSplashAnimation)
        .Field("m_refMintaloomAppSplashHolder", &DinoSplashscreenManager::m_refMintaloomAppSplashHolder);
}

void DinoSplashscreenManager::Awake() {
    // Numbers and dates are read and written the same on every device.
    std::locale::global(std::locale::classic());
    // Texts and fonts are in the stored language before any screen shows a localized text.
    GameConfig::GameConfigData();
}

void DinoSplashscreenManager::Start() { StartCoroutine(ShowSplash()); }

engine::Routine DinoSplashscreenManager::ShowSplash() {
    if (engine::GameObject* holder = m_refMintaloomAppSplashHolder.Get()) holder->SetActive(true);
    if (engine::AudioSource* source = m_refMintaloomSplashAudioSource.Get()) source->Play();

    double logoEnd = 0;
    // The wait follows the length of the animation on track 0. Without a logo, a state or a
    // current entry it stays 0.
    if (engine::skeletal::SkeletonGraphic* logo = m_refMintaloomSplashAnimation.Get()) {
        if (engine::skeletal::AnimationState* state = logo->AnimationState()) {
            if (auto entry = state->GetCurrent(0)) logoEnd = entry->AnimationEnd();
        }
    }
    // An animation that ends at 3 seconds gives a wait of 3.2; with no animation the wait is 0.2.
    co_await engine::WaitForSeconds(logoEnd + 0.2);

    // Fetched again after the wait instead of keeping the pointer from before it, as the object
    // may be gone by then.
    if (engine::GameObject* holder = m_refMintaloomAppSplashHolder.Get()) holder->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(SPLASH_MUSIC_CLIP_NAME, ""), 0.1f);
    }
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) {
        overlay->ShowCustomOverlayScreenObjectInCanvas(SPLASH_OVERLAY_TEMPLATE_NAME);
    }
    co_await engine::WaitForSeconds(2);

    engine::SceneManager::LoadScene(DINO_APP_SETUP_SCENE_NAME);
}

}  // namespace Zentor::Dino
