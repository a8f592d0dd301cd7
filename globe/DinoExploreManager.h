#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoExploreUIManager;

// Drives the scene "DinoExplore": tracking and the explore targets, the scan screen, the AR
// warning, the introduction and first-find voice-overs, the found markers for analytics, and
// the way home. Holds the two curves the Explore models scale by.
class DinoExploreManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoExploreManager>& type);

    static inline const std::string EXPLORE_INTRO_VO_NAME = "aud_main_starmatch";
    static inline const std::string EXPLORE_FIRST_TRACK_VO_NAME = "aud_main_tapicon";

    // Replaced by every new scene's manager.
    static inline engine::Ref<DinoExploreManager> Instance;

    // Stripped names of the markers found now, each once.
    std::vector<std::string> m_lstMarkersTracked;
    // Set in the scene.
    engine::AnimationCurve m_refARScaleCurve;
    engine::AnimationCurve m_refCurveForLoadingModels;
    engine::Ref<DinoExploreUIManager> m_refUIManager;
    engine::Ref<engine::Camera> m_refMainCamera;

    bool m_bCurrentSessionIntroAudioPlayed = false;
    bool m_bCurrentSessionsFirstTrackAudioPlayed = false;

    const engine::AnimationCurve& CurveForLoadingModels() const { return m_refCurveForLoadingModels; }
    float GetScaleValueFromCurveFromTime(float a_fTime) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnARWarningFinished();
    void PlayExploreIntroAudio();
    void PlayPostTrackAudio();
    void OnTrackerFound(const std::string& a_strTrackerName);
    void OnTrackerLost(const std::string& a_strTrackerName);
    void OnBackClicked();

private:
    engine::Routine StartRoutine();
    // The voice-over, when a clip came back; sets the flag only then.
    void PlayVoiceOverOnce(const std::string& a_strVOName, bool& a_bPlayedFlag);
    void SetCameraActive(bool a_bActive);
};

}  // namespace Zentor::Dino
