#pragma once

#include "engine/core/StaticState.h"
#include "core/DinoGameStates.h"
#include "core/DinoLockModeAnalyticsData.h"
#include "core/DinoState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

class DinoData;

// The close-up's mode state in the base scene: its music, the scene "DinoLockMode" over the
// base scene, and the lock-mode analytics record, one entry per dinosaur viewed.
class DinoLockModeController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<DinoLockModeController>& type);

    static inline const std::string DINO_LM_SCENE_NAME = "DinoLockMode";
    static inline const std::string LOCK_MODE_MUSIC_CLIP_NAME = "dino-game-ar-bg-music";

    static DinoLockModeController* Instance() { return State().instance.Get(); }

    // Kept for the whole run; collects across visits until a pause sends it.
    DinoLockModeAnalyticsData LockModeAnalytics;
    // Time on the dinosaur of this visit; started afresh on every entry.
    engine::Stopwatch m_refModelStopWatch;

    DinoLockModeController();

    void Awake() override;
    void OnDestroy() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnAppPaused(bool a_bPause) override;
    void SendAnalytics() override;

    void OnHomeButtonClicked();
    // A new entry in every per-dinosaur list: the dinosaur's id and a zero count each.
    void OpenModelEntry(const DinoData& a_refRecord);

private:
    struct Statics {
        engine::Ref<DinoLockModeController> instance;
    };
    static Statics& State() {
        static engine::StaticState<Statics> state;
        return *state;
    }

    engine::Routine LoadLMScene();
    engine::Routine UnloadLMScene();
};

}  // namespace Zentor::Dino
