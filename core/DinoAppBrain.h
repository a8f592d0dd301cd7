#pragma once

#include "core/DinoLanguages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// App-level housekeeping, kept across scene loads: the frame-rate target, the launch and
// version events, missing voice-over reports and the release of unused assets.
class DinoAppBrain : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoAppBrain>& type);

    static inline engine::Ref<DinoAppBrain> Instance;

    static inline const std::string APP_LAUNCH_FIRST_TIME_EVENT_NAME = "AppLaunchFirstTime";
    static inline const std::string APP_LAUNCH_FIRST_TIME_PREF_NAME = "AppLaunchFirstTimeSent";
    static inline const std::string APP_LAUNCH_EVENT_NAME = "AppLaunch";
    static inline const std::string INSTALLATION_TIMESTAMP_PREF_NAME = "InstallationTimestamp";
    static inline const std::string APP_VERSION_PREF_NAME = "AppVersion";
    static inline const std::string APP_UPDATED_EVENT_NAME = "AppVersionUpdated";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool a_bPaused) override;

    void RequestSendAppLaunchData();
    void CheckAndUpdateVersionNumberPrefAndSendAnalyticsOfAppUpdate();
    void VOFileNotFound(const std::string& voFileName, DinoLanguages currentLanguage);
    void RequestUnloadUnsedAssets();

private:
    engine::Routine SendAppLaunchData();
    engine::Routine UnloadUnusedAssetsAndCollect();

    // After the first launch report of the process, later ones are returns from the background.
    bool m_bIsFirstTimeAppLaunchSent = false;
};

}  // namespace Zentor::Dino
