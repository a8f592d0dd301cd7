#pragma once

#include "core/DinoExploreModeAnalyticsData.h"
#include "core/DinoGameStates.h"
#include "core/DinoState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The Explore mode state of the base scene: the mode's music, the scene "DinoExplore", the
// Explore analytics record, and model taps passed on to the close-up.
class DinoExploreController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<DinoExploreController>& type);

    static inline const std::string DINO_EXPLORE_SCENE_NAME = "DinoExplore";
    static inline const std::string EXPLORE_MUSIC_CLIP_NAME = "dino-game-ar-bg-music";

    static inline engine::Ref<DinoExploreController> Instance;

    // Kept for the whole run; collects across visits until a pause sends it.
    DinoExploreModeAnalyticsData ExploreModeAnalytics;

    DinoExploreController();

    void Awake() override;
    void OnDestroy() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnAppPaused(bool a_bPause) override;
    void SendAnalytics() override;

    void OnModelClicked(const std::string& a_strMakerName, const std::string& a_strModelKey,
                        DinoGameStates a_eGameStateToGoToAfterLockMode);
    void OnBackClickedInExploreScene();

private:
    engine::Routine LoadExploreScene();
    engine::Routine UnloadExploreScene();
};

}  // namespace Zentor::Dino
