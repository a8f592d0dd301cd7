#pragma once

#include "core/DinoState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Zentor::Dino {

class DinoHomescreenUIHandler;

// The home screen mode: one animated item per mode, photo capture, settings and help; the
// home music; the introduction voice-over at most five times over the app's life.
class DinoHomescreenController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<DinoHomescreenController>& type);

    static inline const std::string HOMESCREEN_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY = "HomescreenIntroAudioPlayedCounter";
    static inline const std::string CAPTURE_MEMORIES_PLAYED_PREF_KEY = "CaptureMemoriesPlayed";
    static inline const std::string HOMESCREEN_MUSIC_CLIP_NAME = "dino-game-bg-music";
    static inline const std::string HOMESCREEN_INTRO_VO_NAME = "aud_main_home";

    // Set in the scene.
    engine::Ref<engine::Canvas> m_refCanvas;

    engine::Ref<DinoHomescreenUIHandler> m_refHomescreenUIHandler;
    bool m_bIsInitialAudioPlayed = false;
    engine::Ref<engine::GameObject> m_refHolidaysThemeGO;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;

    void OnARClicked();
    void OnCatalogueButtonClicked();
    void OnDinoStoriesClicked();
    void OnARKitModeButtonClicked();
    void ShowLoginRequiredToPlayPopup();
    void OnComparisonClicked();
    void OnSettingsButtonClicked();
    void OnHelpButtonClicked();
    void OnCaptureMemoriesBtnClicked();

private:
    void ShowUI();
    void ShowHolidayThemeIfApplicable();
    void PlayIntroAudio();
    void RequestState(DinoGameStates a_eState);
    engine::Transform* CanvasTransform() const;
};

}  // namespace Zentor::Dino
