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

namespace engine {
class Canvas;
}  // namespace engine

namespace Zentor::Dino {

class DinoStoriesARUIManager;

// Drives the story's find step, the scene "DinoStoryAR" loaded over the story: the child
// looks for one dinosaur on the printed globe. Only the markers that dinosaur stands on count;
// the first one found hands the story back to the stories state, which resumes it. The search
// is timed for the stories record.
class DinoStoriesARManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStoriesARManager>& type);

    static inline const std::string DINO_STORIES_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY =
        "DinoStoriesARScanAudioPlayedCounter";
    static inline const std::string SCAN_MUSIC_CLIP_NAME = "stories-catalogue-ar-scan-bg-music";
    static inline const std::string SCAN_SUCCESS_CLIP_NAME = "stories-catalogue-ar-scan-success";
    static inline const std::string SCAN_VO_NAME = "aud_wtd_firstar";

    // The manager of the loaded find scene; set when it wakes, cleared when it is destroyed.
    static inline engine::Ref<DinoStoriesARManager> Instance;

    // Every marker found now, accepted or not, each once.
    std::vector<std::string> m_lstMarkersTracked;
    // Set in the scene.
    engine::Ref<engine::Canvas> m_refCanvas;
    engine::Ref<DinoStoriesARUIManager> m_refUIManager;
    engine::Ref<engine::Camera> m_refMainCamera;
    // The markers of the dinosaur to find: the only names that complete the step.
    std::vector<std::string> m_lstMarkersTrackedToProceed;
    engine::Stopwatch stopWatch;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool a_bPaused) override;

    // From the image-target controller, with the globe suffixes stripped.
    void OnTrackerFound(const std::string& a_strTrackerName);
    void OnTrackerLost(const std::string& a_strTrackerName);
    void PlayARIntroAudio();
    void OnARWarningFinished();
    void OnBackClicked();
    void OnSkipButtonClicked();

    // The scan voice-over has been asked for in this run.
    static inline engine::StaticState<bool> m_bIsInitialAudioPlayed{false};

private:
    engine::Routine StartStep();
    void SetCameraActive(bool a_bActive);

    bool m_bIsStepStarted = false;
    // Found or left: the scene is on its way out, later finds are ignored.
    bool m_bIsStepFinished = false;
};

}  // namespace Zentor::Dino
