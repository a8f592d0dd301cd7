/*
 * Takes the find step from scene load to hand-over. StartStep asks for tracking, sets up the
 * screen and copies the wanted marker names; OnTrackerFound then compares reported markers with
 * that list. A match, a skip or a confirmed exit ends the step, and m_bIsStepFinished lets just
 * one of them do so. The search time, the sounds and the camera are handled around that, and the
 * last call on either way out goes to DinoStoriesController, which unloads this scene.
 */
#include "stories/DinoStoriesARManager.h"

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
#include "engine/ui/Canvas.h"
#include "globe/ARManager.h"
#include "stories/DinoStoriesARUIManager.h"
#include "stories/DinoStoriesController.h"

#include <algorithm>

namespace Zentor::Dino {
namespace {

// Looks the record up again on each call, from the key the stories state holds at that moment. The
// result can be null, so both callers check it.
std::shared_ptr<DinoData> DinoToFind() {
    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    return state != nullptr ? DinoDataHandler::GetDinoData(state->DinoToFindInAR) : nullptr;
}

// Compares whole names exactly, upper and lower case included, so a reported marker must be
// spelled as in the dinosaur's record.
bool Contains(const std::vector<std::string>& a_lstNames, const std::string& a_strName) {
    return std::find(a_lstNames.begin(), a_lstNames.end(), a_strName) != a_lstNames.end();
}

}  // namespace

void DinoStoriesARManager::Describe(engine::TypeBuilder<DinoStoriesARManager>& type) {
    type.Field("m_refCanvas", &DinoStoriesARManager::m_refCanvas)
        .Field("m_refUIManager", &DinoStoriesARManager::m_refUIManager)
        .Field("m_refMainCamera", &DinoStoriesARManager::m_refMainCamera)
        .Method("OnBackClicked", &DinoStoriesARManager::OnBackClicked)
        .Method("OnSkipButtonClicked", &DinoStoriesARManager::OnSkipButtonClicked);
}

void DinoStoriesARManager::Awake() { Instance = engine::Ref<DinoStoriesARManager>(this); }

void DinoStoriesARManager::Start() { StartCoroutine(StartStep()); }

void DinoStoriesARManager::OnDestroy() {
    // A warning still open when the step ends must not speak over the resumed story.
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->ARWarningFinished.Unsubscribe(this, &DinoStoriesARManager::OnARWarningFinished);
    }
    // Clears the reference only if it still points here, so a manager that woke later keeps its
    // registration.
    if (Instance.Get() == this) Instance.Reset();
}

// Runs as a coroutine because it gives up the rest of the first frame. The watch starts before
// that wait, so the wait counts as search time.
engine::Routine DinoStoriesARManager::StartStep() {
    stopWatch = engine::Stopwatch();
    stopWatch.Start();
    co_await engine::EndOfFrame();

    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->RequestStartTracking();
        registry->RequestCreateExploreMarkers();
    }
    m_lstMarkersTracked.clear();
    // From here on OnApplicationPause may stop and restart the watch.
    m_bIsStepStarted = true;

    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    const std::string key = state != nullptr ? state->DinoToFindInAR : std::string();
    auto record = DinoToFind();
    // A missing record does not end the step: the screen is set up with no time period, and the
    // list of accepted markers stays empty, so no marker can complete the search. Leaving through
    // the home button still works.
    if (record == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoriesARManager/StartStep] : No dinosaur record to find for : " +
                                  key);
    }
    if (DinoStoriesARUIManager* ui = m_refUIManager.Get()) {
        ui->SetupUI(state != nullptr ? state->OverlayTypeToShow : AROverlayType::JungleAROverlay,
                    record != nullptr ? record->GetTimePeriodEnum() : DinoTimePeriod::None, key);
    }
    if (OverlayImageManager* overlay = OverlayImageManager::Instance.Get()) overlay->RemoveOverlayImage();
    SetCameraActive(true);
    m_lstMarkersTrackedToProceed = record != nullptr ? record->Markers : std::vector<std::string>();

    if (auto music = LanguageManager::GetResourceAudioClip(SCAN_MUSIC_CLIP_NAME, "")) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayBGMusic(music, 1);
    }
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();

    DinoGameController* controller = DinoGameController::Instance.Get();
    // When a warning is shown the voice-over waits for ARWarningFinished, so the two do not
    // overlap; otherwise it starts at once.
    if (controller != nullptr && controller->CheckAndShowARWarning()) {
        controller->ARWarningFinished.Subscribe(this, &DinoStoriesARManager::OnARWarningFinished);
    } else {
        PlayARIntroAudio();
    }
}

void DinoStoriesARManager::OnARWarningFinished() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        // Dropped before playing, so one subscription leads to one call.
        controller->ARWarningFinished.Unsubscribe(this, &DinoStoriesARManager::OnARWarningFinished);
    }
    PlayARIntroAudio();
}

void DinoStoriesARManager::PlayARIntroAudio() {
    // The flag is static, so a second visit to the find step in the same run stays silent even
    // though it has a new manager.
    if (m_bIsInitialAudioPlayed) return;
    const int played = engine::Prefs::GetInt(DINO_STORIES_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, 0);
    // The stored count outlives the run. Values 0 to 4 pass, so the fifth play stores 5 and later
    // runs skip the voice-over.
    if (played <= 4) {
        if (auto clip = LanguageManager::GetVOAudioClip(SCAN_VO_NAME, "", true)) {
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
            engine::Prefs::SetInt(DINO_STORIES_AR_SCAN_AUDIO_PLAYED_COUNTER_PREF_KEY, played + 1);
        }
    }
    // Set even when the clip is missing or the count is used up, so the stored count is read at
    // most once a run.
    m_bIsInitialAudioPlayed = true;
}

// Reached from tracking and also from OnSkipButtonClicked, which passes a wanted name. With wanted
// markers "a" and "b", a find of "x" is remembered and logged but changes nothing else; a later
// "b" completes the step.
void DinoStoriesARManager::OnTrackerFound(const std::string& a_strTrackerName) {
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller != nullptr) controller->RegisterAsGlobeUser();
    // Remembered before the checks below, because OnTrackerLost needs the wrong markers too in
    // order to tell when none is left in view.
    if (!Contains(m_lstMarkersTracked, a_strTrackerName)) m_lstMarkersTracked.push_back(a_strTrackerName);
    if (m_bIsStepFinished) return;
    if (!Contains(m_lstMarkersTrackedToProceed, a_strTrackerName)) {
        engine::Debug::Log("Wrong marker");
        return;
    }
    // Set before the calls below, so a second wanted marker, a skip or a back click cannot end the
    // step again.
    m_bIsStepFinished = true;

    if (DinoStoriesARUIManager* ui = m_refUIManager.Get()) ui->OnTrackerFound();
    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    if (state != nullptr) {
        // Read before the Reset below, which would lose the time. A search of 90 seconds is stored
        // as 1.5.
        state->StoryModeAnalytics.ListOfTimeTakenPerARInteraction.push_back(static_cast<float>(stopWatch.TotalMinutes()));
    }
    stopWatch.Stop();
    stopWatch.Reset();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        if (auto success = LanguageManager::GetResourceAudioClip(SCAN_SUCCESS_CLIP_NAME, "")) {
            audio->PlaySFXAudio(success, 1, false, false);
        }
        audio->StopBGAudio();
    }
    // Comes last because it starts unloading the scene this object lives in.
    if (state != nullptr) state->OnMarkerFoundInAR(a_strTrackerName);
}

void DinoStoriesARManager::OnTrackerLost(const std::string& a_strTrackerName) {
    auto it = std::find(m_lstMarkersTracked.begin(), m_lstMarkersTracked.end(), a_strTrackerName);
    // Erasing one entry is enough, since OnTrackerFound never adds a name twice.
    if (it != m_lstMarkersTracked.end()) m_lstMarkersTracked.erase(it);
    // The screen is told only when the last marker goes: with "a" and "b" in view, losing "a"
    // reports nothing.
    if (m_lstMarkersTracked.empty()) {
        if (DinoStoriesARUIManager* ui = m_refUIManager.Get()) ui->OnAllTrackersLost();
    }
}

void DinoStoriesARManager::OnSkipButtonClicked() {
    if (m_bIsStepFinished) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    auto record = DinoToFind();
    if (record == nullptr || record->Markers.empty()) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoriesARManager/OnSkipButtonClicked] : No marker to find");
        return;
    }
    // The check above guarantees a first element. Going through OnTrackerFound gives a skip the
    // same sounds, time record and hand-over as a real find.
    OnTrackerFound(record->Markers.front());
}

// Leaves without a find, after the exit question is confirmed. It undoes what StartStep requested,
// and no search time is recorded on this path.
void DinoStoriesARManager::OnBackClicked() {
    if (m_bIsStepFinished) return;
    // Set first, so a marker reported during the teardown is no longer accepted.
    m_bIsStepFinished = true;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) {
        registry->StopTracking();
        registry->RequestDeleteExploreMarkers();
    }
    if (DinoStoriesARUIManager* ui = m_refUIManager.Get()) {
        ui->RemoveAROverlay();
        ui->RemoveARStar();
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->StopVoiceOverAudio();
        audio->StopBGAudio();
    }
    SetCameraActive(false);
    if (DinoStoriesController* state = DinoStoriesController::Instance.Get()) state->OnBackClickedInARScene();
}

void DinoStoriesARManager::OnApplicationPause(bool a_bPaused) {
    // Without the second check, resuming the app after a find would restart the watch that
    // OnTrackerFound has just reset.
    if (!m_bIsStepStarted || m_bIsStepFinished) return;
    if (a_bPaused) {
        // Time in the background is left out: two minutes of search, ten minutes away and one more
        // minute of search count as three.
        stopWatch.Stop();
    } else {
        stopWatch.Start();
    }
}

void DinoStoriesARManager::SetCameraActive(bool a_bActive) {
    // Switches the camera's whole object, so its other components go on and off with it.
    if (engine::Camera* camera = m_refMainCamera.Get()) camera->GetGameObject()->SetActive(a_bActive);
}

}  // namespace Zentor::Dino
