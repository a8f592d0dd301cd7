#pragma once

#include "core/DinoCatalogueModeAnalytics.h"
#include "core/DinoGameStates.h"
#include "core/DinoState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneOperation.h"

#include <map>
#include <string>

namespace Zentor::Dino {

// The Catalogue mode state of the base scene: the catalogue's music, its two scenes (the grid
// and the find step), its introduction voice-over and its analytics record, and the dinosaur
// the child was sent to find on the globe.
class DinoDineController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<DinoDineController>& type);

    static inline const std::string DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY =
        "DinoCatalogueIntroAudioPlayedCounter";
    static inline const std::string DINO_CATALOGUE_SCENE_NAME = "DinoCatalogue";
    static inline const std::string DINO_CATALOGUE_AR_SCENE_NAME = "DinoCatalogueAR";
    static inline const std::string CATALOGUE_MUSIC_CLIP_NAME = "dino-game-catalogue-bg-music";
    static inline const std::string CATALOGUE_INTRO_VO_NAME = "aud_wtd_intro";

    static inline engine::Ref<DinoDineController> Instance;

    // Kept for the whole run; collects across visits until a pause sends it.
    DinoCatalogueModeAnalytics CatalogueModeAnalytics;
    // Model key of the dinosaur to find on the globe; empty when none.
    std::string DinoToFindInAR;
    // The introduction voice-over has been tried in this run.
    bool m_bIsInitialAudioPlayed = false;

    DinoDineController();

    void Awake() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnAppPaused(bool a_bPause) override;
    void SendAnalytics() override;

    void PlayIntroAudio();
    void SwitchToAR();
    void OnBackClickedInARScene();
    void OnMarkerFoundInAR(const std::string& a_strMakerName);
    void OnBackPressedInCatalogue();

private:
    // Additive load, then the scene becomes the active one. A scene already loaded or on its
    // way in is not loaded a second time.
    engine::Routine LoadScene(std::string a_strSceneName);
    engine::Routine UnloadScene(std::string a_strSceneName);

    bool IsUnloadPending(const std::string& a_strSceneName) const;

    std::map<std::string, engine::SceneOperationPtr> m_dictPendingUnloads;
};

}  // namespace Zentor::Dino
