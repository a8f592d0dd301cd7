/*
 * Runs one AR find step, in which the player looks for a marker belonging to a chosen dinosaur.
 * StartStep turns tracking on, shows the overlay and loads the accepted markers; tracker callbacks
 * then arrive until the right marker, the skip button or the back button ends the step. Skipping
 * takes the same path as a real find, while going back tears the scene down itself.
 * m_bIsStepFinished makes the ending happen once, and the dine state is told last in either case.
 * Analytics go into a record owned by that state.
 */
#include "globe/DinoCatalogueARManager.h"

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/OverlayImageManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/Prefs.h"
#include "globe/ARManager.h"
#include "globe/DinoCatalogueARUIManager.h"
#include "globe/DinoDineController.h"

#include <algorithm>

namespace Zentor::Dino {
namespace {

// Points into the state component, so it is fetched anew for each use and not kept.
DinoCatalogueModeAnalytics* CatalogueRecord() {
    DinoDineController* state = DinoDineController::Instance.Get();
    return state != nullptr ? &state->CatalogueModeAnalytics : nullptr;
}

// Null when there is no state or its key has no record; callers check for both at once.
std::shared_ptr<DinoData> DinoToFind() {
    DinoDineController* state = DinoDineController::Instance.Get();
    return state != nullptr ? DinoDataHandler::GetDinoData(state->DinoToFindInAR) : nullptr;
}

}  // namespace

void DinoCatalogueARManager::Describe(engine::TypeBuilder<DinoCatalogueARManager>& type) {
    type.Field("m_refUIManager", &DinoCatalogueARManager::m_refUIManager)
        .Field("m_refMainCamera", &DinoCatalogueARManager::m_refMainCamera)
        .Method("OnBackClicked", &DinoCatalogueARManager::OnBackClicked)
        .Method("OnSkipButtonClicked", &DinoCatalogueARManager::OnSkipButtonClicked);
}

void DinoCatalogueARManager::Awake() { Instance = engine::Ref<DinoCatalogueARManager>(this); }

void DinoCatalogueARManager::Start() { StartCoroutine(StartStep()); }

void DinoCatalogueARManager::OnDestroy() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        // Covers leaving the scene while the warning is still open.
        controller->ARWarningFinished.Unsubscribe(this, &DinoCatalogueARManager::OnARWarningFinished);
    }
    // An old scene torn down after a new one woke must not empty the new manager.
    if (Instance.Get() == this) Instance.Reset();
}

// The watch starts before the one-frame wait, so that frame counts towards the search time.
engine::Routine DinoCatalogueARManager::StartStep() {
    stopWatch = engine::Stopwatch();
    stopWatch.Start();
    co_await engine::EndOfFrame();

    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->RequestStartTracking();
        registry->RequestCreateExploreMarkers();
    }
    m_lstMarkersTracked.clear();
    // Each attempt begins as not found; OnTrackerFound later turns this last entry to true.
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) record->ListOfModelSuccessfullyFoundInAR.push_back(false);
    // From here on OnApplicationPause takes effect; earlier there is no attempt to pause or
    // repeat.
    m_bIsStepStarted = true;

    DinoDineController* state = DinoDineController::Instance.Get();
    const std::string key = state != nullptr ? state->DinoToFindInAR : std::string();
    if (DinoCatalogueARUIManager* ui = m_refUIManager.Get()) {
        ui->ShowAROverlay(key);
        ui->ShowARStar();
    }
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) overlay->RemoveOverlayImage();
    SetCameraActive(true);

    auto record = DinoToFind();
    if (record == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueARManager/StartStep] : No dinosaur record to find for : " +
                                  key);
    }
    // Without a record the list is empty, so no marker can finish the step.
    m_lstMarkersTrackedToProceed = record != nullptr ? record->Markers : std::vector<std::string>();

    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();

    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller != nullptr && controller->CheckAndShowARWarning()) {
        // The intro must not talk over the warning, so it waits for the event; with no warning
        // shown it plays right away.
        controller->ARWarningFinished.Subscribe(this, &DinoCatalogueARManager::OnARWarningFinished);
    } else {
        PlayARIntroAudio();
    }
}

void DinoCatalogueARManager::OnARWarningFinished() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ARWarningFinished.Unsubscribe(this, &DinoCatalogueARManager::OnARWarningFinished);
    }
    PlayARIntroAudio();
}

// Plays the scan instruction on the first five visits in total, counted in the preferences, and at
// most once per step.
void DinoCatalogueARManager::PlayARIntroAudio() {
    if (m_bIsInitialAudioPlayed) return;
    const int played = engine::Prefs::GetInt(DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, 0);
    // Stored counts 0 to 4 still play: the fifth play stores 5, and the next visit is silent.
    if (played <= 4) {
        if (auto clip = LanguageManager::GetVOAudioClip(SCAN_VO_NAME, "", true)) {
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
            // Counted when the clip exists; a missing clip does not use up one of the five.
            engine::Prefs::SetInt(DINO_CATALOGUE_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, played + 1);
        }
    }
    m_bIsInitialAudioPlayed = true;
}

// Any marker is remembered as tracked, but the step ends only on one listed for the dinosaur to
// find.
void DinoCatalogueARManager::OnTrackerFound(const std::string& a_strTrackerName) {
    if (m_bIsStepFinished) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller != nullptr) controller->RegisterAsGlobeUser();

    // A marker reported twice is kept once, so a single loss in OnTrackerLost is enough to remove
    // it.
    if (std::find(m_lstMarkersTracked.begin(), m_lstMarkersTracked.end(), a_strTrackerName) == m_lstMarkersTracked.end()) {
        m_lstMarkersTracked.push_back(a_strTrackerName);
    }
    if (std::find(m_lstMarkersTrackedToProceed.begin(), m_lstMarkersTrackedToProceed.end(), a_strTrackerName) ==
        m_lstMarkersTrackedToProceed.end()) {
        engine::Debug::Log("Wrong marker");
        return;
    }

    if (DinoCatalogueARUIManager* ui = m_refUIManager.Get()) ui->OnTrackerFound();
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) {
        // Read before the watch is reset below. The unit is minutes: a search of 90 seconds is
        // stored as 1.5.
        record->ListOfTimeSpentToFindModelInAR.push_back(static_cast<float>(stopWatch.TotalMinutes()));
        if (!record->ListOfModelSuccessfullyFoundInAR.empty()) record->ListOfModelSuccessfullyFoundInAR.back() = true;
    }
    if (controller != nullptr) {
        if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) {
            session->UpdateLifeTimeCatalogueModelsUnlocked();
        }
    }
    stopWatch.Stop();
    stopWatch.Reset();

    // Set before the state is told, so a callback or button press that follows from it finds the
    // step already closed.
    m_bIsStepFinished = true;
    if (DinoDineController* state = DinoDineController::Instance.Get()) state->OnMarkerFoundInAR(a_strTrackerName);
}

void DinoCatalogueARManager::OnTrackerLost(const std::string& a_strTrackerName) {
    auto it = std::find(m_lstMarkersTracked.begin(), m_lstMarkersTracked.end(), a_strTrackerName);
    if (it != m_lstMarkersTracked.end()) m_lstMarkersTracked.erase(it);
    // The overlay shrinks when the last tracked marker goes; with two in view, losing one changes
    // nothing.
    if (m_lstMarkersTracked.empty()) {
        if (DinoCatalogueARUIManager* ui = m_refUIManager.Get()) ui->OnAllTrackersLost();
    }
}

void DinoCatalogueARManager::OnBackClicked() {
    if (m_bIsStepFinished) return;
    // Set first, so a second press or a late find during the teardown is ignored.
    m_bIsStepFinished = true;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        // Tracking stops before its markers are deleted.
        registry->StopTracking();
        registry->RequestDeleteExploreMarkers();
    }
    if (DinoCatalogueARUIManager* ui = m_refUIManager.Get()) {
        ui->RemoveAROverlay();
        ui->RemoveARStar();
    }
    // Cuts the scan instruction off, so it does not carry on after the step.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
    SetCameraActive(false);
    if (DinoDineController* state = DinoDineController::Instance.Get()) state->OnBackClickedInARScene();
}

void DinoCatalogueARManager::OnSkipButtonClicked() {
    if (m_bIsStepFinished) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    auto record = DinoToFind();
    if (record == nullptr || record->Markers.empty()) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoCatalogueARManager/OnSkipButtonClicked] : No marker to find");
        return;
    }
    // Reports the dinosaur's first marker as found. The finished flag is left to OnTrackerFound,
    // which would return at once if it were set here.
    OnTrackerFound(record->Markers.front());
}

// Keeps time spent away out of the search time: stopping the watch holds the minutes so far, and
// starting it again adds to them.
void DinoCatalogueARManager::OnApplicationPause(bool a_bPaused) {
    if (!m_bIsStepStarted || m_bIsStepFinished) return;
    if (a_bPaused) {
        stopWatch.Stop();
        return;
    }
    stopWatch.Start();
    // The record was sent and emptied while away: the search goes on as a new attempt.
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) {
        // The dinosaur's ID and its not-found entry are added together, so the new attempt has
        // both, and a later find marks this entry.
        if (auto dino = DinoToFind()) record->ListOfModelIDsClickedForAR.push_back(dino->UniqueID);
        record->ListOfModelSuccessfullyFoundInAR.push_back(false);
    }
}

void DinoCatalogueARManager::SetCameraActive(bool a_bActive) {
    if (engine::Camera* camera = m_refMainCamera.Get()) camera->GetGameObject()->SetActive(a_bActive);
}

}  // namespace Zentor::Dino
