/*
 * Runs set-up as a chain of states: language, login, grade, then content sync. Each Show method
 * subscribes to its flow's completion event and opens the flow; the matching callback unsubscribes
 * and asks ChangeAppSetupState for the next state. The sync runs without a screen when the
 * language's assets are already downloaded, and otherwise with one. A successful sync loads the
 * home screen scene.
 */
#include "core/DinoAppSetupManager.h"

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "services/AssetBundleManager.h"
#include "services/DinoGradeSelectionHandler.h"
#include "services/DinoLoginHandler.h"
#include "services/LanguageSelectionHandler.h"
#include "services/MintaloomLoginManager.h"
#include "services/ZentorDinoSyncHandler.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void DinoAppSetupManager::Describe(engine::TypeBuilder<DinoAppSetupManager>& type) {
    type.Method("RemoveUIForCurrentSetupState", &DinoAppSetupManager::RemoveUIForCurrentSetupState);
}

void DinoAppSetupManager::Awake() { Instance = engine::Ref<DinoAppSetupManager>(this); }

// The state starts as None, so this first change passes the same-state check.
void DinoAppSetupManager::Start() { ChangeAppSetupState(AppSetupStates::LanguageSelection); }

// A flow still open when the scene goes must not call back into it.
void DinoAppSetupManager::OnDestroy() {
    // Drops the subscriptions of all the steps, whichever one is open, so no check of the current
    // state is needed.
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Unsubscribe(this,
                                                                      &DinoAppSetupManager::OnLanguageSelectionCompleted);
    DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoAppSetupManager::OnLoginFinished);
    DinoGradeSelectionHandler::OnGradeSelectionCompleted.Unsubscribe(this, &DinoAppSetupManager::OnGradeSelectionCompleted);
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this, &DinoAppSetupManager::OnZentorDinoSyncCompleted);
}

void DinoAppSetupManager::ChangeAppSetupState(AppSetupStates a_eState) {
    // Entering the same state again would subscribe its callback a second time and reopen the
    // flow, so the request is only logged.
    if (a_eState == m_eCurrentAppSetupState) {
        engine::Debug::LogWarning(
            "WWWWWWWWWW :: DinoAppSetupManager :: ChangeAppSetupState :: Cannot go to the same state  : " +
            ToString(a_eState));
        return;
    }
    // Stored before the step starts, because a flow that is already done can finish inside the
    // call below and move on to the next state. Storing it afterwards would overwrite that newer
    // state with the older one.
    m_eCurrentAppSetupState = a_eState;
    switch (a_eState) {
        case AppSetupStates::LanguageSelection: ShowLanguageSelection(); break;
        case AppSetupStates::Login: ShowLogin(); break;
        case AppSetupStates::GradeSelectionTemporary: ShowGradeSelection(); break;
        case AppSetupStates::SyncBundles: SyncBundles(); break;
        default: break;
    }
}

void DinoAppSetupManager::RemoveUIForCurrentSetupState() {}

void DinoAppSetupManager::ShowLanguageSelection() {
    // Subscribing comes before showing, here and in the other steps: a flow that ends at once
    // would otherwise finish with nobody listening, and set-up would stop there.
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Subscribe(this, &DinoAppSetupManager::OnLanguageSelectionCompleted);
    LanguageSelectionHandler::ShowLanguageSelection(true);
}

// Neither argument is used, so going back and leaving the language unchanged both lead on to
// login.
void DinoAppSetupManager::OnLanguageSelectionCompleted(bool /*a_bIsBackClicked*/, bool /*a_bIsChanged*/) {
    LanguageSelectionHandler::OnLanguageSelectionCompleted.Unsubscribe(this,
                                                                      &DinoAppSetupManager::OnLanguageSelectionCompleted);
    GameConfigData* config = GameConfig::GameConfigData();
    // The configuration is saved only when the flag changes, so later launches skip the write.
    if (!config->IsFirstTimeSetupDone) {
        config->IsFirstTimeSetupDone = true;
        config->SaveGameConfigData();
    }
    ChangeAppSetupState(AppSetupStates::Login);
}

void DinoAppSetupManager::ShowLogin() {
    DinoLoginHandler::OnLoginFinished.Subscribe(this, &DinoAppSetupManager::OnLoginFinished);
    DinoLoginHandler::ShowLogin(Mintaloom::MintaloomLoginSource::AppSetup, false, true);
}

// The login result is ignored: a child who does not log in still goes on to the grade step.
void DinoAppSetupManager::OnLoginFinished(bool /*a_bDidLogin*/) {
    DinoLoginHandler::OnLoginFinished.Unsubscribe(this, &DinoAppSetupManager::OnLoginFinished);
    ChangeAppSetupState(AppSetupStates::GradeSelectionTemporary);
}

void DinoAppSetupManager::ShowGradeSelection() {
    DinoGradeSelectionHandler::OnGradeSelectionCompleted.Subscribe(this, &DinoAppSetupManager::OnGradeSelectionCompleted);
    DinoGradeSelectionHandler::ShowGradeSelection(false);
}

void DinoAppSetupManager::OnGradeSelectionCompleted() {
    DinoGradeSelectionHandler::OnGradeSelectionCompleted.Unsubscribe(this, &DinoAppSetupManager::OnGradeSelectionCompleted);
    ChangeAppSetupState(AppSetupStates::SyncBundles);
}

void DinoAppSetupManager::SyncBundles() {
    const DinoLanguages language = LanguageManager::CurrentLanguage();
    // Assets already present for the current language allow a sync in the background of the set-up
    // scene; missing ones need the screen from the start.
    if (AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(language)) {
        engine::Debug::Log(
            fmt::format("[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language {0}", ToString(language)));
        // Set before StartSync, since the completion callback reads it to decide how to handle a
        // failure.
        m_bIsSilentSync = true;
        ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(this, &DinoAppSetupManager::OnZentorDinoSyncCompleted);
        ZentorDinoSyncHandler::StartSync(language, true);
    } else {
        ShowSyncScreen();
    }
}

void DinoAppSetupManager::ShowSyncScreen() {
    // Cleared so that a failure of the sync with a screen does not open the screen again from the
    // callback.
    m_bIsSilentSync = false;
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(this, &DinoAppSetupManager::OnZentorDinoSyncCompleted);
    ZentorDinoSyncHandler::ShowZentorSyncUI(LanguageManager::CurrentLanguage(), false);
}

void DinoAppSetupManager::OnZentorDinoSyncCompleted(bool a_bIsSuccess, bool /*a_bIsBackClicked*/) {
    // Removed first, so that when a failed silent sync calls ShowSyncScreen, which subscribes
    // again, there is still just one subscription.
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Unsubscribe(this, &DinoAppSetupManager::OnZentorDinoSyncCompleted);
    if (!a_bIsSuccess) {
        // Without a screen the child would be left on an empty set-up scene.
        if (m_bIsSilentSync) ShowSyncScreen();
        return;
    }
    // Reached only after a successful sync. The flag is saved before the scene load that ends
    // set-up.
    GameConfigData* config = GameConfig::GameConfigData();
    if (!config->IsFirstTimeBundlesSyncDone) {
        config->IsFirstTimeBundlesSyncDone = true;
        config->SaveGameConfigData();
    }
    engine::SceneManager::LoadScene(DinoMiscConstants::DINO_HOMESCREEN_SCENE_NAME);
}

void DinoAppSetupManager::ClearAllData() {
    Mintaloom::MintaloomLoginManager::ClearUserData();
    GameConfigData::DeleteGameConfigData();
    engine::Prefs::DeleteAll();
}

}  // namespace Zentor::Dino
