#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoCatalogueARUIManager;

// Drives the scene "DinoCatalogueAR": the child looks for one dinosaur on the printed globe.
// Only the markers that dinosaur stands on count; the first one opens its close-up with the
// catalogue as the way back. The search is timed and recorded in the catalogue's record.
class DinoCatalogueARManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueARManager>& type);

    static inline const std::string DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY =
        "DinoCatalogueARScanAudioPlayedCounter";
    static inline const std::string SCAN_VO_NAME = "aud_wtd_firstar";

    static inline engine::Ref<DinoCatalogueARManager> Instance;

    // Set in the scene.
    engine::Ref<DinoCatalogueARUIManager> m_refUIManager;
    engine::Ref<engine::Camera> m_refMainCamera;

    // Every marker found now, accepted or not, each once.
    std::vector<std::string> m_lstMarkersTracked;
    // The markers of the dinosaur to find.
    std::vector<std::string> m_lstMarkersTrackedToProceed;
    engine::Stopwatch stopWatch;

    // The scan voice-over has been tried in this run.
    static inline engine::StaticState<bool> m_bIsInitialAudioPlayed{false};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool a_bPaused) override;

    void OnTrackerFound(const std::string& a_strTrackerName);
    void OnTrackerLost(const std::string& a_strTrackerName);
    void OnBackClicked();
    void OnSkipButtonClicked();
    void PlayARIntroAudio();
    void OnARWarningFinished();

    // True once the step has handed over to the close-up or back to the grid.
    bool IsStepFinished() const { return m_bIsStepFinished; }

private:
    engine::Routine StartStep();
    void SetCameraActive(bool a_bActive);

    bool m_bIsStepStarted = false;
    // The scene is on its way out: later finds, skips and home presses are ignored.
    bool m_bIsStepFinished = false;
};

}  // namespace Zentor::Dino
