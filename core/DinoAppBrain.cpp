/*
 * Reports launches and version changes to analytics and starts the release of unused assets. Start
 * and each return from the background run the same launch coroutine, which uses stored preferences
 * to tell a first launch from later ones. The version check runs from Start and compares the
 * running version with the stored one.
 */
#include "core/DinoAppBrain.h"

#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using Mintaloom::MintaloomAnalyticsManager;

namespace Zentor::Dino {

void DinoAppBrain::Describe(engine::TypeBuilder<DinoAppBrain>& type) {
    type.Method("RequestSendAppLaunchData", &DinoAppBrain::RequestSendAppLaunchData)
        .Method("RequestUnloadUnsedAssets", &DinoAppBrain::RequestUnloadUnsedAssets);
}

void DinoAppBrain::Awake() {
    // The first live instance wins and survives scene loads. A copy met in a later scene destroys
    // its own game object and leaves Instance alone.
    if (!Instance.IsAlive()) {
        Instance = Ref<DinoAppBrain>(this);
        DontDestroyOnLoad(GetGameObject());
    } else {
        Destroy(GetGameObject());
    }
    Application::SetTargetFrameRate(30);
}

void DinoAppBrain::Start() {
    StartCoroutine(SendAppLaunchData());
    CheckAndUpdateVersionNumberPrefAndSendAnalyticsOfAppUpdate();
}

void DinoAppBrain::OnApplicationPause(bool a_bPaused) {
    // False means the app has come back to the foreground; going to the background sends nothing
    // here.
    if (!a_bPaused) StartCoroutine(SendAppLaunchData());
}

void DinoAppBrain::RequestSendAppLaunchData() { StartCoroutine(SendAppLaunchData()); }

Routine DinoAppBrain::SendAppLaunchData() {
    // On a first launch this sends AppLaunchFirstTime, then AppLaunch with is_maximise false. A
    // return from the background finds the key stored and sends only AppLaunch, with is_maximise
    // true.
    if (!Prefs::HasKey(APP_LAUNCH_FIRST_TIME_PREF_NAME)) {
        MintaloomAnalyticsManager::Track(APP_LAUNCH_FIRST_TIME_EVENT_NAME, true);
    }
    // Has its own key, so the time is written once and later launches keep it.
    if (!Prefs::HasKey(INSTALLATION_TIMESTAMP_PREF_NAME)) {
        Prefs::SetString(INSTALLATION_TIMESTAMP_PREF_NAME, Time::Now().ToInvariantString());
    }
    Prefs::SetInt(APP_LAUNCH_FIRST_TIME_PREF_NAME, 1);
    MintaloomAnalyticsManager::Track(APP_LAUNCH_EVENT_NAME,
                                     {{"is_maximise", m_bIsFirstTimeAppLaunchSent},
                                      {"disk_space_available", DeviceInfo::FreeDiskSpaceMB()}},
                                     true);
    // Set after the event is built, so the first report still carries false.
    m_bIsFirstTimeAppLaunchSent = true;
    co_await NextFrame();
}

// With nothing stored, the version is saved without an event. Going from "1.0" to "1.1" sends both
// values and then stores "1.1"; an unchanged version returns early.
void DinoAppBrain::CheckAndUpdateVersionNumberPrefAndSendAnalyticsOfAppUpdate() {
    const std::string currentVersion = DeviceInfo::AppVersion();
    if (Prefs::HasKey(APP_VERSION_PREF_NAME)) {
        const std::string previousVersion = Prefs::GetString(APP_VERSION_PREF_NAME);
        if (previousVersion == currentVersion) return;
        MintaloomAnalyticsManager::Track(APP_UPDATED_EVENT_NAME,
                                         {{"previous_version", previousVersion}, {"current_version", currentVersion}},
                                         true);
    }
    Prefs::SetString(APP_VERSION_PREF_NAME, currentVersion);
}

void DinoAppBrain::VOFileNotFound(const std::string& voFileName, DinoLanguages currentLanguage) {
    MintaloomAnalyticsManager::Track("MissingVOFile", {{"file_name", voFileName}, {"language", ToString(currentLanguage)}},
                                     false);
}

void DinoAppBrain::RequestUnloadUnsedAssets() { StartCoroutine(UnloadUnusedAssetsAndCollect()); }

Routine DinoAppBrain::UnloadUnusedAssetsAndCollect() {
    co_await Resources::UnloadUnusedAssets();
    // Assets are reference-counted: once released there is no collector left to run.
}

}  // namespace Zentor::Dino
