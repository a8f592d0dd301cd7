/*
 * Runs one visit to the Explore scene. Start waits for the end of the frame, then asks for
 * tracking and markers, sets up the scan screen and plays the intro, or leaves the intro to the
 * end of the AR warning. Image targets then report names to OnTrackerFound and OnTrackerLost,
 * which keep m_lstMarkersTracked; its size decides when the scan screen changes, and new entries
 * feed the analytics. OnBackClicked takes the setup down and hands over to DinoExploreController.
 * The two played flags live with the instance, so a new scene's manager starts with both unset.
 */
#include "globe/DinoExploreManager.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/OverlayImageManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "globe/ARManager.h"
#include "globe/DinoExploreController.h"
#include "globe/DinoExploreUIManager.h"
#include "globe/DinoMarkerHandler.h"

#include <algorithm>

namespace Zentor::Dino {

void DinoExploreManager::Describe(engine::TypeBuilder<DinoExploreManager>& type) {
    type.Field("m_refARScaleCurve", &DinoExploreManager::m_refARScaleCurve)
        .Field("m_refCurveForLoadingModels", &DinoExploreManager::m_refCurveForLoadingModels)
        .Field("m_refUIManager", &DinoExploreManager::m_refUIManager)
        .Field("m_refMainCamera", &DinoExploreManager::m_refMainCamera)
        .Method("OnARWarningFinished", &DinoExploreManager::OnARWarningFinished)
        .Method("PlayExploreIntroAudio", &DinoExploreManager::PlayExploreIntroAudio)
        .Method("PlayPostTrackAudio", &DinoExploreManager::PlayPostTrackAudio)
        .Method("OnTrackerFound", &DinoExploreManager::OnTrackerFound)
        .Method("OnTrackerLost", &DinoExploreManager::OnTrackerLost)
        .Method("OnBackClicked", &DinoExploreManager::OnBackClicked);
}

float DinoExploreManager::GetScaleValueFromCurveFromTime(float a_fTime) const {
    return m_refARScaleCurve.Evaluate(a_fTime);
}

void DinoExploreManager::Awake() { Instance = engine::Ref<DinoExploreManager>(this); }

void DinoExploreManager::Start() { StartCoroutine(StartRoutine()); }

void DinoExploreManager::OnDestroy() {
    // The warning may still be open when the scene goes, and its event must not call into a
    // destroyed manager.
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ARWarningFinished.Unsubscribe(this, &DinoExploreManager::OnARWarningFinished);
    }
    // An old scene torn down after a new one woke must not empty the new manager.
    if (Instance.Get() == this) Instance.Reset();
}

engine::Routine DinoExploreManager::StartRoutine() {
    co_await engine::EndOfFrame();

    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->RequestStartTracking();
        registry->RequestCreateExploreMarkers();
    }
    // The list starts empty for this visit, so the first marker found brings it to size 1 and
    // switches the scan screen.
    m_lstMarkersTracked.clear();
    if (DinoExploreUIManager* ui = m_refUIManager.Get()) ui->SetupUI();
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) overlay->RemoveOverlayImage();
    SetCameraActive(true);

    DinoGameController* controller = DinoGameController::Instance.Get();
    // While the warning is up the intro has to wait, so this branch leaves it to
    // OnARWarningFinished.
    if (controller != nullptr && controller->CheckAndShowARWarning()) {
        controller->ARWarningFinished.Subscribe(this, &DinoExploreManager::OnARWarningFinished);
    } else if (!m_bCurrentSessionIntroAudioPlayed) {
        PlayExploreIntroAudio();
    }
}

void DinoExploreManager::OnARWarningFinished() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        // One notice is enough: dropping the subscription keeps a later warning from reaching this
        // handler.
        controller->ARWarningFinished.Unsubscribe(this, &DinoExploreManager::OnARWarningFinished);
    }
    if (!m_bCurrentSessionIntroAudioPlayed) PlayExploreIntroAudio();
}

// Does not read the flag; the callers in this class test it first, so calling
// PlayExploreIntroAudio directly plays the clip again. Without a clip the flag stays false and the
// next chance tries once more.
void DinoExploreManager::PlayVoiceOverOnce(const std::string& a_strVOName, bool& a_bPlayedFlag) {
    auto clip = LanguageManager::GetVOAudioClip(a_strVOName, "", true);
    if (clip == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
    a_bPlayedFlag = true;
}

void DinoExploreManager::PlayExploreIntroAudio() {
    PlayVoiceOverOnce(EXPLORE_INTRO_VO_NAME, m_bCurrentSessionIntroAudioPlayed);
}

void DinoExploreManager::PlayPostTrackAudio() {
    PlayVoiceOverOnce(EXPLORE_FIRST_TRACK_VO_NAME, m_bCurrentSessionsFirstTrackAudioPlayed);
}

void DinoExploreManager::OnTrackerFound(const std::string& a_strTrackerName) {
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller != nullptr) controller->RegisterAsGlobeUser();

    // Only a name not yet in the list is recorded. A marker that is found, lost and found again
    // has left the list in between, so its id goes into the analytics twice.
    if (std::find(m_lstMarkersTracked.begin(), m_lstMarkersTracked.end(), a_strTrackerName) ==
        m_lstMarkersTracked.end()) {
        m_lstMarkersTracked.push_back(a_strTrackerName);

        auto& markers = DinoMarkerHandler::DictKeyToMarkerDataMap();
        // find, unlike operator[], does not add a record for an unknown name.
        auto marker = markers.find(a_strTrackerName);
        DinoExploreController* state = DinoExploreController::Instance.Get();
        if (marker == markers.end()) {
            engine::Debug::LogWarning("WWWWWWWWWW :: [DinoExploreManager/OnTrackerFound] : No marker id for : " +
                                      a_strTrackerName);
        } else if (state != nullptr) {
            state->ExploreModeAnalytics.ListOfMarkerIDsScanned.push_back(marker->second.UniqueID);
        }
        if (controller != nullptr) {
            if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) {
                session->UpdateLifeTimeExploreMarkersTracked();
            }
        }
    }

    // Size 1 means this is the sole marker found now. A second marker makes it 2, and the screen,
    // already switched, is left alone.
    if (m_lstMarkersTracked.size() == 1) {
        if (DinoExploreUIManager* ui = m_refUIManager.Get()) ui->OnTrackerFound();
    }
    if (!m_bCurrentSessionsFirstTrackAudioPlayed) PlayPostTrackAudio();
}

void DinoExploreManager::OnTrackerLost(const std::string& a_strTrackerName) {
    auto it = std::find(m_lstMarkersTracked.begin(), m_lstMarkersTracked.end(), a_strTrackerName);
    if (it != m_lstMarkersTracked.end()) m_lstMarkersTracked.erase(it);
    // With markers A and B found, losing A leaves one entry and the screen stays as it is; losing
    // B as well tells it that none is left.
    if (m_lstMarkersTracked.empty()) {
        if (DinoExploreUIManager* ui = m_refUIManager.Get()) ui->OnAllTrackersLost();
    }
}

void DinoExploreManager::OnBackClicked() {
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->StopTracking();
        registry->RequestDeleteExploreMarkers();
    }
    if (DinoExploreUIManager* ui = m_refUIManager.Get()) {
        ui->RemoveAROverlay();
        ui->RemoveARStar();
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
    SetCameraActive(false);
    // The state hears of it last, when tracking, the voice-over and the camera have been dealt
    // with.
    if (DinoExploreController* state = DinoExploreController::Instance.Get()) state->OnBackClickedInExploreScene();
}

void DinoExploreManager::SetCameraActive(bool a_bActive) {
    if (engine::Camera* camera = m_refMainCamera.Get()) camera->GetGameObject()->SetActive(a_bActive);
}

}  // namespace Zentor::Dino
