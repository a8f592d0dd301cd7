/*
 * Runs the catalogue mode: entering starts the music, marks the visit for analytics and loads the
 * grid scene, and leaving unloads both scenes and stops the voice-over. SwitchToAR and
 * OnBackClickedInARScene swap the scenes by starting an unload and a load together, with neither
 * waiting for the other. DinoToFindInAR carries the chosen dinosaur across: DinoCatalogueView
 * fills it, OnMarkerFoundInAR passes it on, and the next grid build uses and clears it. LoadScene
 * reads the unloads that UnloadScene notes in m_dictPendingUnloads.
 */
#include "globe/DinoDineController.h"

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"

namespace Zentor::Dino {
namespace {

// Gives null when there is no controller as well as when the controller has no record, so callers
// need a single check.
DinoSessionInfoAnalyticsData* SessionRecord() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->SessionInfoAnalytics() : nullptr;
}

}  // namespace

DinoDineController::DinoDineController() { GameState = DinoGameStates::Catalogue; }

void DinoDineController::Describe(engine::TypeBuilder<DinoDineController>& type) {
    type.Method("PlayIntroAudio", &DinoDineController::PlayIntroAudio)
        .Method("SwitchToAR", &DinoDineController::SwitchToAR)
        .Method("OnBackClickedInARScene", &DinoDineController::OnBackClickedInARScene)
        .Method("OnBackPressedInCatalogue", &DinoDineController::OnBackPressedInCatalogue);
}

void DinoDineController::Awake() { Instance = engine::Ref<DinoDineController>(this); }

void DinoDineController::OnEnter() {
    DinoState::OnEnter();
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayBGMusic(LanguageManager::GetResourceAudioClip(CATALOGUE_MUSIC_CLIP_NAME, ""), 0.3f);
    }
    CatalogueModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->CataloguePlayed = true;
    StartCoroutine(LoadScene(DINO_CATALOGUE_SCENE_NAME));
}

void DinoDineController::OnExit() {
    DinoState::OnExit();
    // Both scenes are asked to go, whichever one is up; UnloadScene returns at once for a scene
    // that is neither loaded nor loading. DinoToFindInAR is left alone, so the key of a found
    // dinosaur is still there when the catalogue is entered again.
    StartCoroutine(UnloadScene(DINO_CATALOGUE_SCENE_NAME));
    StartCoroutine(UnloadScene(DINO_CATALOGUE_AR_SCENE_NAME));
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
}

void DinoDineController::OnStateChanged(DinoGameStates /*a_ePrevious*/, DinoGameStates /*a_eCurrent*/) {}

void DinoDineController::OnAppPaused(bool a_bPause) {
    DinoState::OnAppPaused(a_bPause);
    if (a_bPause) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    // SendAnalytics empties the record, so a resume marks it and the session again, but only if
    // the catalogue is the current mode.
    if (controller == nullptr || controller->CurrentGameState() != GameState) return;
    CatalogueModeAnalytics.SetSendEvent(true);
    if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) session->CataloguePlayed = true;
}

void DinoDineController::SendAnalytics() {
    DinoState::SendAnalytics();
    CatalogueModeAnalytics.TimeSpendInMinutes = TimeSpentInThisMode;
    if (CatalogueModeAnalytics.SendEvent()) {
        Mintaloom::MintaloomAnalyticsManager::Track(CatalogueModeAnalytics.EventName(), CatalogueModeAnalytics.GetData(),
                                                    true);
    }
    // The reset also happens when nothing was sent, so old figures do not run into the next
    // record.
    CatalogueModeAnalytics.ResetAllData();
}

void DinoDineController::PlayIntroAudio() {
    if (m_bIsInitialAudioPlayed) return;
    const int played = engine::Prefs::GetInt(DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, 0);
    // Counts 0 to 4 play the introduction, which makes five plays; the next run reads 5 and stays
    // silent. The count goes up only when a clip was found, while the flag below is set either
    // way, so there is one try per run.
    if (played <= 4) {
        if (auto clip = LanguageManager::GetVOAudioClip(CATALOGUE_INTRO_VO_NAME, "", true)) {
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
            engine::Prefs::SetInt(DINO_CATALOGUE_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, played + 1);
        }
    }
    m_bIsInitialAudioPlayed = true;
}

void DinoDineController::SwitchToAR() {
    StartCoroutine(UnloadScene(DINO_CATALOGUE_SCENE_NAME));
    StartCoroutine(LoadScene(DINO_CATALOGUE_AR_SCENE_NAME));
}

void DinoDineController::OnBackClickedInARScene() {
    // The search was given up. With the key left in place, the next grid build would unlock a
    // dinosaur that was not found.
    DinoToFindInAR.clear();
    StartCoroutine(UnloadScene(DINO_CATALOGUE_AR_SCENE_NAME));
    StartCoroutine(LoadScene(DINO_CATALOGUE_SCENE_NAME));
}

void DinoDineController::OnMarkerFoundInAR(const std::string& a_strMakerName) {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->LoadLockModeForDinoModel(a_strMakerName, DinoToFindInAR, DinoGameStates::Catalogue);
    }
}

void DinoDineController::OnBackPressedInCatalogue() {
    DinoToFindInAR.clear();
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        controller->RequestChangeState(DinoGameStates::Homescreen);
    }
}

bool DinoDineController::IsUnloadPending(const std::string& a_strSceneName) const {
    auto it = m_dictPendingUnloads.find(a_strSceneName);
    // Finished unloads stay in the map until the next unload of the same scene replaces them, so
    // an entry alone proves nothing and IsDone has to be asked.
    return it != m_dictPendingUnloads.end() && it->second != nullptr && !it->second->IsDone();
}

// The name is taken by value because the coroutine reads it again after co_await, when a caller's
// string might be gone.
engine::Routine DinoDineController::LoadScene(std::string a_strSceneName) {
    // A second copy would bring a second registry, manager and grid into the mode; a scene
    // whose unload is still pending is loaded again after it.
    if (engine::SceneManager::IsLoading(a_strSceneName)) co_return;
    // If the player comes back while DinoCatalogue is still unloading, the scene is both loaded
    // and pending, so the load goes ahead. Loaded with no unload pending ends here.
    if (engine::SceneManager::IsLoaded(a_strSceneName) && !IsUnloadPending(a_strSceneName)) co_return;
    auto operation = engine::SceneManager::LoadSceneAsync(a_strSceneName, engine::LoadSceneMode::Additive);
    co_await operation;
    if (operation->Failed()) co_return;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(a_strSceneName));
}

engine::Routine DinoDineController::UnloadScene(std::string a_strSceneName) {
    // A scene still on its way in is unloaded too, so leaving the mode in the middle of a load
    // does not leave it behind.
    if (!engine::SceneManager::IsLoaded(a_strSceneName) && !engine::SceneManager::IsLoading(a_strSceneName)) co_return;
    auto operation = engine::SceneManager::UnloadSceneAsync(a_strSceneName);
    // Noted before the wait, so that LoadScene can see the unload while it is still running.
    m_dictPendingUnloads[a_strSceneName] = operation;
    co_await operation;
}

}  // namespace Zentor::Dino
