#pragma once

#include "core/DinoARKitModeAnalyticsData.h"
#include "core/DinoGameStates.h"
#include "core/DinoState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// The room AR's mode state in the base scene: the mode's music, the scene "ARKitMain", the
// base-scene objects hidden while the mode is open, and the mode's analytics record.
class ARKitController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<ARKitController>& type);

    static inline const std::string DINO_ARKIT_SCENE_NAME = "ARKitMain";
    static inline const std::string ARKIT_MUSIC_CLIP_NAME = "dino-game-ar-bg-music";

    // The state that woke last; empty once it is destroyed.
    static ARKitController* Instance();
    // Kept for the life of the base scene: it collects across visits until a pause sends it.
    DinoARKitModeAnalyticsData ARKitModeAnalytics;
    // Set in the scene: base-scene objects hidden while the mode is open.
    std::vector<engine::Ref<engine::GameObject>> affectedObjsInARMode;

    ARKitController();

    void Awake() override;
    void OnDestroy() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnAppPaused(bool a_bPause) override;
    void SendAnalytics() override;

    void OnBackClickedInARKitMode();

private:
    // On the state object, so they outlive the scenes they load and unload.
    engine::Routine LoadARKitModeScene();
    engine::Routine UnloadARKitModeScene();
    void SetupAffectedObjs(bool doEnable);
    // The record is to be sent, and the session record says the mode was played.
    void MarkPlayed();
};

}  // namespace Zentor::Dino
