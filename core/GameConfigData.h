#pragma once

#include "core/DinoLanguages.h"
#include "core/OrderedDictionary.h"
#include "core/RecordFields.h"
#include "services/AssetBundleData.h"

#include <string>
#include <string_view>
#include <tuple>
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

    // In stored order; languages as keys by name, language values as integers. Members of the
    // wrong kind, unknown languages and lists that are not lists are left out, so they get the
    // defaults.
    static constexpr auto Fields() {
        return std::tuple{Field("IsFirstTimeSetupDone", &GameConfigData::IsFirstTimeSetupDone),
                          Field("IsFirstTimeBundlesSyncDone", &GameConfigData::IsFirstTimeBundlesSyncDone),
                          Field("secondaryLangAssetBundles", &GameConfigData::secondaryLangAssetBundles),
                          NamedField("CurrentLanguage", &GameConfigData::CurrentLanguage),
                          NamedField("LastLanguage", &GameConfigData::LastLanguage)};
    }

    // False for text that is not a record.
    static bool FromText(std::string_view a_strText, GameConfigData& a_refOut) {
        return RecordFields::FromText(a_strText, a_refOut);
    }
};

// Stored keys are language names; a number in text is read too.
template <>
struct RecordKey<DinoLanguages> {
    static std::string Write(DinoLanguages a_eLanguage);
    static bool Read(const std::string& a_strName, DinoLanguages& a_eOut);
};

}  // namespace Zentor::Dino
