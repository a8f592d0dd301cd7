/*
 * Runs the content sync as a set of static functions over one shared state: the open screen, the
 * requested language, the back button flag and a running flag. A start fetches the manifest, then
 * loads the language's bundles, and the outcome goes to the screen if one is open or straight to
 * the completion event if not. Without a connection, a cached start skips the manifest, while a
 * download start hands over to the internet popup and resumes from its events. Paths that finish
 * the sync meet in OnZentorDinoSyncDone, which clears the state before raising the event.
 */
#include "services/ZentorDinoSyncHandler.h"

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/TemplateAsset.h"
#include "services/AssetBundleManager.h"
#include "services/InternetNeededPopupHandler.h"
#include "services/ZentorDinoSyncUI.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

struct SyncState {
    // Held as a Ref, so each use asks for the screen again and copes with null; callbacks can
    // arrive after it has gone.
    engine::Ref<ZentorDinoSyncUI> syncUI;
    DinoLanguages language = DinoLanguages::English;
    bool showBackButton = false;
    // Set by StartSync before any asynchronous work and cleared on each outcome; while it is true,
    // further starts are ignored.
    bool running = false;
};

SyncState& State() {
    static engine::StaticState<SyncState> state;
    return *state;
}

const engine::StaticReset kOnZentorDinoSyncCompleted(ZentorDinoSyncHandler::OnZentorDinoSyncCompleted);

// Resets the Ref at once, so SyncUI() returns null from here on even though the object itself is
// destroyed later in the frame. Does nothing when no screen is open.
void RemoveSyncUI() {
    if (ZentorDinoSyncUI* screen = State().syncUI.Get()) engine::Destroy(screen->GetGameObject());
    State().syncUI.Reset();
}

}  // namespace

ZentorDinoSyncUI* ZentorDinoSyncHandler::SyncUI() { return State().syncUI.Get(); }
DinoLanguages ZentorDinoSyncHandler::dinoLanguageFor() { return State().language; }
bool ZentorDinoSyncHandler::showBackButton() { return State().showBackButton; }
bool ZentorDinoSyncHandler::IsSyncRunning() { return State().running; }

// Stores both arguments first, because the internet popup and the reconnect read them from the
// state and not from a parameter.
void ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages a_eLanguage, bool a_bShowBackButton) {
    State().language = a_eLanguage;
    State().showBackButton = a_bShowBackButton;
    if (a_eLanguage == DinoLanguages::English) {
        // From cache: a failed manifest or a missing connection does not stop the load, and the
        // end comes without a success sequence.
        StartSync(DinoLanguages::English, true);
        return;
    }
    ShowSyncUI(a_eLanguage, a_bShowBackButton);
}

void ZentorDinoSyncHandler::ShowSyncUI(DinoLanguages a_eLanguage, bool a_bShowBackButton) {
    // At most one sync screen is tracked, so a previous one goes before the new one is made.
    RemoveSyncUI();
    engine::GameObject* screen = engine::Instantiate(DinoMiscConstants::DINO_SYNC_TEMPLATE_NAME);
    ZentorDinoSyncUI* ui = screen != nullptr ? screen->GetComponentInChildren<ZentorDinoSyncUI>(true) : nullptr;
    if (ui == nullptr) {
        engine::Debug::LogError("[ZentorDinoSyncHandler/ShowSyncUI] : The sync screen could not be opened");
        // The template opened but lacks the component; the object is destroyed so that it does not
        // stay on screen with nothing to control it.
        if (screen != nullptr) engine::Destroy(screen);
        return;
    }
    // Stored before Init, so SyncUI() already finds the screen while it sets itself up.
    State().syncUI = engine::Ref<ZentorDinoSyncUI>(ui);
    ui->Init(a_eLanguage, a_bShowBackButton);
}

void ZentorDinoSyncHandler::StartSync(DinoLanguages a_eLanguage, bool a_bFromCache) {
    // A second start (a double press, a retry during a load) would load twice and end twice.
    if (State().running) {
        engine::Debug::LogWarning(
            fmt::format("[ZentorDinoSyncHandler/StartSync] : A sync is already running, ignored for {0}", ToString(a_eLanguage)));
        return;
    }
    if (Helper::IsInternetConnected()) {
        // Switches the view only once a connection is known; offline, the start view stays behind
        // the popup.
        if (ZentorDinoSyncUI* screen = SyncUI()) screen->ShowSyncingView();
        // Set before the request, so a callback that answers within the call can clear it without
        // being overwritten afterwards.
        State().running = true;
        AssetBundleManager::Instance()->DonwloadMainManifest(
            [a_eLanguage, a_bFromCache](bool a_bSuccess, const std::string& a_strMessage) {
                if (!a_bSuccess) {
                    engine::Debug::LogWarning(fmt::format("<color=red>Can't download manifest. Error : {0}</color>", a_strMessage));
                    if (!a_bFromCache) {
                        // Cleared before the failed view appears, otherwise its retry button would
                        // be ignored as a second start.
                        State().running = false;
                        if (ZentorDinoSyncUI* screen = SyncUI()) {
                            screen->AfterDownloadComplete(false);
                        } else {
                            OnZentorDinoSyncDone(false, false);
                        }
                        return;
                    }
                    engine::Debug::LogWarning("<color=green>Trying to load asset bundles from cache</color>");
                }
                // Reached after a good manifest, or after a failed one when the cache may serve
                // instead.
                DownloadBundles(a_eLanguage, a_bFromCache);
            });
        return;
    }
    if (a_bFromCache) {
        State().running = true;
        DownloadBundles(a_eLanguage, a_bFromCache);
        return;
    }
    // Both handlers are removed again by whichever of the two events comes first. The running flag
    // stays false meanwhile, so the reconnect can call StartSync.
    InternetNeededPopupHandler::ConnectedToInternet.Subscribe(&ZentorDinoSyncHandler::ConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Subscribe(&ZentorDinoSyncHandler::CloseClickedDuringInternetPopup);
    InternetNeededPopupHandler::ShowInternetNeededPopup(State().showBackButton);
}

void ZentorDinoSyncHandler::DownloadBundles(DinoLanguages a_eLanguage, bool a_bFromCache) {
    AssetBundleManager::Instance()->LoadAssetsForNewLanguage(a_eLanguage, a_bFromCache, [a_eLanguage, a_bFromCache](bool a_bSuccess) {
        // Cleared for success and failure alike, before the screen is told. On a fresh download
        // the flag is thus already false while the success sequence plays.
        State().running = false;
        ZentorDinoSyncUI* screen = SyncUI();
        if (a_bSuccess) {
            engine::Debug::Log(fmt::format("<color=green>Successfully download AssetBundles for new language : {0}</color>",
                                           ToString(a_eLanguage)));
            GameConfigData* config = GameConfig::GameConfigData();
            // Saves the configuration only on the first successful sync; later ones leave the file
            // untouched.
            if (!config->IsFirstTimeSetupDone) {
                config->IsFirstTimeSetupDone = true;
                config->SaveGameConfigData();
            }
            // Without a screen there is no success sequence to end the sync.
            if (a_bFromCache || screen == nullptr) {
                OnZentorDinoSyncDone(true, false);
                return;
            }
            // Fills the slider to its end before the success texts and animation take over.
            ShowSyncProgress(1);
            screen->AfterDownloadComplete(true);
            return;
        }
        engine::Debug::LogWarning(
            fmt::format("<color=red>Failed to download AssetBundles for new language : {0}</color>", ToString(a_eLanguage)));
        if (a_bFromCache || screen == nullptr) {
            OnZentorDinoSyncDone(false, false);
            return;
        }
        screen->AfterDownloadComplete(false);
    });
}

// Unsubscribes before starting again, because StartSync may find the connection lost once more and
// subscribe anew.
void ZentorDinoSyncHandler::ConnectedToInternet() {
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&ZentorDinoSyncHandler::ConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&ZentorDinoSyncHandler::CloseClickedDuringInternetPopup);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    // Always a download start, since a cached one never opens the popup.
    StartSync(State().language, false);
}

// Closing the popup counts as going back: listeners receive success false and back clicked true,
// and the sync screen is removed too.
void ZentorDinoSyncHandler::CloseClickedDuringInternetPopup() {
    InternetNeededPopupHandler::ConnectedToInternet.Unsubscribe(&ZentorDinoSyncHandler::ConnectedToInternet);
    InternetNeededPopupHandler::CloseClicked.Unsubscribe(&ZentorDinoSyncHandler::CloseClickedDuringInternetPopup);
    InternetNeededPopupHandler::RemoveInternetNeededPopupUI();
    OnZentorDinoSyncDone(false, true);
}

// The event comes last, so a listener sees no screen and no running sync and may start another
// sync from inside its handler.
void ZentorDinoSyncHandler::OnZentorDinoSyncDone(bool a_bIsSuccess, bool a_bIsBackClicked) {
    engine::Debug::Log(fmt::format("[OnZentorDinoSyncDone] : lang - {0}", ToString(State().language)));
    RemoveSyncUI();
    State().running = false;
    OnZentorDinoSyncCompleted.Invoke(a_bIsSuccess, a_bIsBackClicked);
}

void ZentorDinoSyncHandler::ShowSyncProgress(float a_fProgress) {
    if (ZentorDinoSyncUI* screen = SyncUI()) screen->ShowSyncProgress(a_fProgress);
}

}  // namespace Zentor::Dino
