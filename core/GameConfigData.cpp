/*
 * Stores the configuration record as JSON in one preference and rebuilds it at load. Loading
 * starts from a default record, reads the stored text over it if there is any, then adds a default
 * bundle list for each secondary language without one. Those defaults come from the language's
 * name and a fixed size table. The key functions at the end convert languages to and from the
 * names used as JSON keys.
 */
#include "core/GameConfigData.h"

#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

namespace Zentor::Dino {
namespace {

// Upper bound for both the default-filling loop and numeric keys; it must remain the highest
// language value.
constexpr int kLastLanguage = static_cast<int>(DinoLanguages::French);

std::string LowerCase(std::string a_strText) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : a_strText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a_strText;
}

}  // namespace

void GameConfigData::SaveGameConfigData() const {
    engine::Prefs::SetString(PrefKey, RecordFields::ToJson(*this).dump());
}

void GameConfigData::DeleteGameConfigData() { engine::Prefs::DeleteKey(PrefKey); }

GameConfigData GameConfigData::LoadGameConfigData() {
    GameConfigData record;
    std::string text = engine::Prefs::GetString(PrefKey, "");
    if (text.empty()) {
        engine::Debug::Log("Null game config data, fresh install");
    } else {
        engine::Debug::Log("Game config data available");
        if (!FromText(text, record)) {
            engine::Debug::LogWarning("[GameConfigData/LoadGameConfigData] : Stored game config data is not readable, using a fresh record");
            // Starts over so that nothing a failed read may have written survives.
            record = GameConfigData();
        }
    }
    // Steps through raw numbers, so the language values from Korean to French must have no gaps.
    for (int value = static_cast<int>(DinoLanguages::Korean); value <= kLastLanguage; ++value) {
        auto language = static_cast<DinoLanguages>(value);
        // Only a missing key gets defaults; a list that is present, even an empty one, is kept.
        if (record.secondaryLangAssetBundles.ContainsKey(language)) continue;
        engine::Debug::Log(fmt::format("{0} not available, setting def now", ToString(language)));
        record.secondaryLangAssetBundles.Set(language, SetupLanguageAssetBundlesInitData(language));
    }
    return record;
}

std::vector<AssetBundleData>* GameConfigData::GetAssetBundleDataForLang(DinoLanguages a_eLanguage) {
    return secondaryLangAssetBundles.Find(a_eLanguage);
}

const std::vector<AssetBundleData>* GameConfigData::GetAssetBundleDataForLang(DinoLanguages a_eLanguage) const {
    return secondaryLangAssetBundles.Find(a_eLanguage);
}

std::vector<AssetBundleData> GameConfigData::SetupLanguageAssetBundlesInitData(DinoLanguages a_eLanguage) {
    // The name "Korean" becomes "korean_dino_zentor_01", and the size lookup then gives 40.
    std::string name = LowerCase(ToString(a_eLanguage)) + BundleNameSuffix;
    float size = GetBundleSizeForLanguage(a_eLanguage, name);
    return {AssetBundleData(name, /*isDownloaded=*/false, /*isAvailable=*/true, /*isCompulsory=*/true,
                            /*isSelected=*/false, "", "", "", size)};
}

float GameConfigData::GetBundleSizeForLanguage(DinoLanguages a_eLanguage, const std::string& a_strBundleName) {
    // Only the suffix is compared; the size depends on the language argument, not on the language
    // in the name.
    if (!a_strBundleName.ends_with(BundleNameSuffix)) return 0;
    switch (a_eLanguage) {
        case DinoLanguages::English: return 0;
        case DinoLanguages::Korean: return 40;
        case DinoLanguages::Japanese: return 45;
        case DinoLanguages::Dutch: return 40;
        case DinoLanguages::Swedish: return 35;
        case DinoLanguages::Norwegian: return 35;
        case DinoLanguages::Spanish: return 30;
        case DinoLanguages::Chinese: return 25;
        case DinoLanguages::Danish: return 30;
        case DinoLanguages::Russian: return 50;
        case DinoLanguages::German: return 35;
        case DinoLanguages::French: return 25;
    }
    return 0;
}

std::string RecordKey<DinoLanguages>::Write(DinoLanguages a_eLanguage) { return ToString(a_eLanguage); }

// Tries the language name first, then one or two decimal digits: "12" gives 1 * 10 + 2 = 12,
// accepted only up to kLastLanguage. The length limit keeps the sum at 99 or less, and signs or
// spaces are rejected.
bool RecordKey<DinoLanguages>::Read(const std::string& a_strName, DinoLanguages& a_eOut) {
    if (TryParse(a_strName, a_eOut)) return true;
    if (a_strName.empty() || a_strName.size() > 2) return false;
    int value = 0;
    for (char c : a_strName) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > kLastLanguage) return false;
    a_eOut = static_cast<DinoLanguages>(value);
    return true;
}

}  // namespace Zentor::Dino
