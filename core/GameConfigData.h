#pragma once

#include "core/CoreJson.h"
#include "core/DinoLanguages.h"
#include "core/OrderedDictionary.h"
#include "services/AssetBundleData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zentor::Dino {

// Language to its content bundles, in the order the languages were added.
using LanguageAssetBundlesMap = OrderedDictionary<DinoLanguages, std::vector<AssetBundleData>>;

// The configuration stored between runs, as JSON text in one string preference.
class GameConfigData {
public:
    static inline const std::string PrefKey = "ZentorDinoGameConfigPrefKey";
    static inline const std::string BundleNameSuffix = "_dino_zentor_01";

    bool IsFirstTimeSetupDone = false;
    bool IsFirstTimeBundlesSyncDone = false;
    // Every language but English, each with its bundles.
    LanguageAssetBundlesMap secondaryLangAssetBundles;
    DinoLanguages CurrentLanguage = DinoLanguages::English;
    DinoLanguages LastLanguage = DinoLanguages::English;

    void SaveGameConfigData() const;
    static void DeleteGameConfigData();
    // The stored record (a fresh one when there is none or it cannot be read), with the
    // default bundles of every language that has none. The defaults are not saved here.
    static GameConfigData LoadGameConfigData();

    // The language's bundle list, or null.
    std::vector<AssetBundleData>* GetAssetBundleDataForLang(DinoLanguages a_eLanguage);
    const std::vector<AssetBundleData>* GetAssetBundleDataForLang(DinoLanguages a_eLanguage) const;
    // One bundle "<language in lower case>_dino_zentor_01" with the language's size.
    static std::vector<AssetBundleData> SetupLanguageAssetBundlesInitData(DinoLanguages a_eLanguage);
    // Megabytes of a language's bundle; 0 for English, other names and unknown languages.
    static float GetBundleSizeForLanguage(DinoLanguages a_eLanguage, const std::string& a_strBundleName);

    // Members in stored order; languages by name, language values as integers.
    Json ToJson() const;
    // False for text that is not a record. Members of the wrong kind, unknown languages and
    // lists that are not lists are left out, so they get the defaults.
    static bool FromText(std::string_view a_strText, GameConfigData& a_refOut);
};

}  // namespace Zentor::Dino
