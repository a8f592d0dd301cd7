#pragma once

#include "core/DinoLanguages.h"
#include "engine/core/Event.h"

namespace Zentor::Dino {

class ZentorDinoSyncUI;

// The content sync: fetches the manifest and loads one language's bundles, with the sync
// screen while a download runs, and ends with one completion event.
class ZentorDinoSyncHandler {
public:
    // (success, back clicked); raised once per sync, after the screen is gone.
    static inline engine::Event<ZentorDinoSyncHandler, bool, bool> OnZentorDinoSyncCompleted;

    // English syncs at once without a screen; another language opens the sync screen.
    static void ShowZentorSyncUI(DinoLanguages a_eLanguage, bool a_bShowBackButton);
    static void StartSync(DinoLanguages a_eLanguage, bool a_bFromCache);
    // Moves the open screen's slider; nothing without a screen.
    static void ShowSyncProgress(float a_fProgress);
    // Ends the sync: removes the screen, then raises the event.
    static void OnZentorDinoSyncDone(bool a_bIsSuccess, bool a_bIsBackClicked);

    // The open sync screen, or null.
    static ZentorDinoSyncUI* SyncUI();
    // Stored by ShowZentorSyncUI; used by the internet popup and its reconnect.
    static DinoLanguages dinoLanguageFor();
    static bool showBackButton();
    // A manifest fetch or bundle load of this flow is under way.
    static bool IsSyncRunning();

private:
    static void ShowSyncUI(DinoLanguages a_eLanguage, bool a_bShowBackButton);
    static void DownloadBundles(DinoLanguages a_eLanguage, bool a_bFromCache);
    static void ConnectedToInternet();
    static void CloseClickedDuringInternetPopup();
};

}  // namespace Zentor::Dino
