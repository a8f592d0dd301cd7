#pragma once

#include "core/DinoLanguages.h"
#include "core/GameConfigData.h"

#include <string>

namespace Zentor::Dino {

// The configuration service. Its first use loads the stored record and brings the texts and
// fonts to the stored language, so every later reader sees the user's language.
class GameConfig {
public:
    static inline const std::string BundleManifestNameForPlatform = "Android";
    static inline const std::string BundleFolderForPlatform = "Android";
    // Deployment values: the app's store page and the support contacts.
    static inline const std::string StoreUrl = "https://store.example.com/apps/dinoglobe";
    static inline const std::string PhoneUS = "tel:+18005550100";
    static inline const std::string PhoneIN = "tel:+911800000000";
    static inline const std::string MailToSupport = "mailto:support@example.com";

    // The loaded record; never null once the service is in use.
    static Zentor::Dino::GameConfigData* GameConfigData();

    // The developer options' story switch; never stored.
    static bool DoesUserWantsDebugStoryMode();
    static bool IsDebugStoryMode();
    static void OnUserWanntsDebugStoryModeToggled(bool a_bValue);
    // The stored user is a debug tester.
    static bool IsDebugBuild();

    // Moves the current language into the last one, stores the new one and saves.
    static void UdpateCurrentLanguage(DinoLanguages a_eLanguage);
    // Megabytes to download for a language; 0 for English.
    static float GetBundlesDownlaodSize(DinoLanguages a_eLanguage);

private:
    static void EnsureInitialized();
};

}  // namespace Zentor::Dino
