/*
 * Checks how the game's configuration record is loaded from one Prefs string, filled up with
 * defaults and written back as JSON. Loading works on a copy in memory: nothing reaches Prefs
 * until SaveGameConfigData() is called. Each secondary language missing from the stored text gets
 * a default bundle list, while stored lists are kept as they are. Unreadable text leads to a fresh
 * record with a warning, and single members of the wrong kind fall back on their own.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/GameConfigData.h"
#include "engine/storage/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Prefs;

namespace {

class GameConfigDataTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        Boot();
    }

    // Returns the names in the order the container yields them, which the tests rely on to check
    // that languages keep their order.
    static std::vector<std::string> LanguageKeys(const GameConfigData& a_refRecord) {
        std::vector<std::string> keys;
        for (const auto& [language, bundles] : a_refRecord.secondaryLangAssetBundles) keys.push_back(ToString(language));
        return keys;
    }

    static const std::vector<std::string> kSecondaryLanguages;
};

// The order counts, because defaults are added and logged in this sequence. English is absent, as
// it has no downloadable bundles and its lookup returns null.
const std::vector<std::string> GameConfigDataTest::kSecondaryLanguages = {
    "Korean", "Japanese", "Dutch", "Swedish", "Norwegian", "Spanish", "Chinese", "Danish", "Russian", "German", "French"};

TEST_F(GameConfigDataTest, FreshInstallGetsEveryLanguagesDefaultsButStoresNothing) {
    GameConfigData record = GameConfigData::LoadGameConfigData();

    // Twelve lines are expected: one for the fresh install and one for each of the eleven
    // languages, in the order of the list.
    std::vector<std::string> expected = {"Null game config data, fresh install"};
    for (const std::string& language : kSecondaryLanguages) expected.push_back(language + " not available, setting def now");
    EXPECT_EQ(Lines(LogLevel::Info), expected);
    EXPECT_FALSE(Prefs::HasKey(GameConfigData::PrefKey));
    EXPECT_FALSE(record.IsFirstTimeSetupDone);
    EXPECT_FALSE(record.IsFirstTimeBundlesSyncDone);
    EXPECT_EQ(record.CurrentLanguage, DinoLanguages::English);
    EXPECT_EQ(record.LastLanguage, DinoLanguages::English);
    EXPECT_EQ(LanguageKeys(record), kSecondaryLanguages);
    EXPECT_EQ(record.GetAssetBundleDataForLang(DinoLanguages::English), nullptr);

    record.SaveGameConfigData();
    std::string stored = Prefs::GetString(GameConfigData::PrefKey);
    // The start and end of the text are compared character by character, which pins the member
    // order, the number format (`40.0`) and the way languages are written: by name as keys of the
    // bundle map, but as numbers in `CurrentLanguage` and `LastLanguage`.
    const std::string prefix =
              "{\"IsFirstTimeSetupDone\":false,\"IsFirstTimeBundlesSyncDone\":false,\"secondaryLangAssetBundles\":"
              "{\"Korean\":[{\"AssetBundleName\":\"korean_dino_zentor_01\",\"VersionDownloaded\":\"\","
              "\"VersionAvailable\":\"\",\"VersionToDownload\":\"\",\"BundleSize\":40.0,\"IsAvailable\":true,"
              "\"IsSelected\":false,\"IsCompulsory\":true,\"StartedAttemptToDownload\":false,\"IsDownloaded\":false,";
    EXPECT_EQ(stored.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(stored.ends_with("\"IsFailed\":false,\"IsUpdateAvailable\":false}]},\"CurrentLanguage\":0,\"LastLanguage\":0}"));
    auto json = nlohmann::ordered_json::parse(stored);
    EXPECT_EQ(json["secondaryLangAssetBundles"].size(), 11u);
    for (const auto& [name, list] : json["secondaryLangAssetBundles"].items()) EXPECT_EQ(list.size(), 1u) << name;
}

TEST_F(GameConfigDataTest, StoredRecordRoundTripsWhole) {
    GameConfigData record = GameConfigData::LoadGameConfigData();
    record.IsFirstTimeSetupDone = true;
    record.CurrentLanguage = DinoLanguages::German;
    record.LastLanguage = DinoLanguages::Korean;
    // This is a reference into the record, so the changes below are part of what gets saved.
    AssetBundleData& german = record.GetAssetBundleDataForLang(DinoLanguages::German)->front();
    german.VersionDownloaded = "0a1b";
    german.VersionAvailable = "0a1c";
    german.BundleSize = 35.5f;
    german.StartedAttemptToDownload = true;
    german.IsDownloaded = true;
    record.SaveGameConfigData();
    std::string first = Prefs::GetString(GameConfigData::PrefKey);
    EXPECT_NE(first.find("\"German\":[{\"AssetBundleName\":\"german_dino_zentor_01\",\"VersionDownloaded\":\"0a1b\","
                         "\"VersionAvailable\":\"0a1c\",\"VersionToDownload\":\"\",\"BundleSize\":35.5,"),
              std::string::npos);
    // The test never sets this flag. It comes out true because the downloaded version `0a1b`
    // differs from the available `0a1c`; bundles with two empty versions are saved with false.
    EXPECT_NE(first.find("\"IsUpdateAvailable\":true"), std::string::npos);

    // Leaves just the log of the second load, whose single line also shows that no language needed
    // defaults.
    ClearCaptured();
    GameConfigData loaded = GameConfigData::LoadGameConfigData();
    EXPECT_EQ(Lines(LogLevel::Info), std::vector<std::string>{"Game config data available"});
    EXPECT_TRUE(loaded.IsFirstTimeSetupDone);
    EXPECT_EQ(loaded.CurrentLanguage, DinoLanguages::German);
    EXPECT_EQ(loaded.LastLanguage, DinoLanguages::Korean);
    const AssetBundleData& back = loaded.GetAssetBundleDataForLang(DinoLanguages::German)->front();
    EXPECT_EQ(back.VersionDownloaded, "0a1b");
    EXPECT_FLOAT_EQ(back.BundleSize, 35.5f);
    EXPECT_TRUE(back.StartedAttemptToDownload);
    EXPECT_TRUE(back.IsDownloaded);
    // The bundle object itself is not part of the stored record, so it is null after a load even
    // when the bundle is marked as downloaded.
    EXPECT_EQ(back.AssetBundleRef, nullptr);
    loaded.SaveGameConfigData();
    // Saving the loaded record must give exactly the same text, so a member lost or changed on the
    // way through would show here.
    EXPECT_EQ(Prefs::GetString(GameConfigData::PrefKey), first);
}

TEST_F(GameConfigDataTest, MissingMembersGetDefaultsAndUnknownOnesAreIgnored) {
    // Korean is stored with some members missing, Dutch under its number 3, and `Klingon` is no
    // known language. Two stored languages remain and nine defaults are added, which gives the
    // eleven counted below.
    Prefs::SetString(GameConfigData::PrefKey,
                     R"({"Unknown":{"a":1},"IsFirstTimeSetupDone":true,"secondaryLangAssetBundles":{)"
                     R"("Korean":[{"AssetBundleName":"korean_dino_zentor_01","BundleSize":12.0,"IsDownloaded":true,"Extra":3}],)"
                     R"("3":[{"AssetBundleName":"dutch_dino_zentor_01"}],"Klingon":[{"AssetBundleName":"x"}]},)"
                     R"("LastLanguage":1})");
    GameConfigData record = GameConfigData::LoadGameConfigData();

    EXPECT_TRUE(record.IsFirstTimeSetupDone);
    EXPECT_FALSE(record.IsFirstTimeBundlesSyncDone);
    EXPECT_EQ(record.CurrentLanguage, DinoLanguages::English);
    EXPECT_EQ(record.LastLanguage, DinoLanguages::Korean);
    // Stored lists keep their sizes; a numeric key names its language; unknown names are dropped.
    const AssetBundleData& korean = record.GetAssetBundleDataForLang(DinoLanguages::Korean)->front();
    EXPECT_FLOAT_EQ(korean.BundleSize, 12.0f);
    EXPECT_TRUE(korean.IsDownloaded);
    // A member missing from a stored bundle gets the plain default, not the value a new bundle for
    // that language would have, which is true for this flag.
    EXPECT_FALSE(korean.IsAvailable);
    EXPECT_EQ(record.GetAssetBundleDataForLang(DinoLanguages::Dutch)->front().AssetBundleName, "dutch_dino_zentor_01");
    EXPECT_EQ(record.secondaryLangAssetBundles.Count(), 11u);
    std::vector<std::string> logs = Lines(LogLevel::Info);
    EXPECT_EQ(logs.front(), "Game config data available");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Korean not available, setting def now"), 0);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "German not available, setting def now"), 1);
    EXPECT_FLOAT_EQ(record.GetAssetBundleDataForLang(DinoLanguages::German)->front().BundleSize, 35.0f);
    // Stored languages first, in stored order; the added defaults follow.
    EXPECT_EQ(LanguageKeys(record).front(), "Korean");
    EXPECT_EQ(LanguageKeys(record)[1], "Dutch");
}

TEST_F(GameConfigDataTest, UnreadableStoredRecordWarnsAndStartsFresh) {
    // The first text is cut off, and the others are valid JSON but not objects. All five still log
    // that data is available, since that line depends on the key being there and not on its
    // content.
    const std::vector<std::string> cases = {"{\"IsFirstTimeSetupDone\":tru", "[]", "42", "\"text\"", "null"};
    for (const std::string& text : cases) {
        Prefs::SetString(GameConfigData::PrefKey, text);
        ClearCaptured();
        GameConfigData record = GameConfigData::LoadGameConfigData();
        EXPECT_EQ(Lines(LogLevel::Info).front(), "Game config data available") << text;
        EXPECT_EQ(Lines(LogLevel::Warning),
                  std::vector<std::string>{
                      "[GameConfigData/LoadGameConfigData] : Stored game config data is not readable, using a fresh record"})
            << text;
        EXPECT_FALSE(record.IsFirstTimeSetupDone) << text;
        EXPECT_EQ(LanguageKeys(record), kSecondaryLanguages) << text;
    }
}

TEST_F(GameConfigDataTest, MembersOfTheWrongKindKeepTheirDefaults) {
    // Each value here is of a kind its member does not take. Neither 99 nor the name "Korean" is
    // accepted as a language value, although names do work as keys of the bundle map.
    Prefs::SetString(GameConfigData::PrefKey,
                     R"({"IsFirstTimeSetupDone":"yes","CurrentLanguage":99,"LastLanguage":"Korean",)"
                     R"("secondaryLangAssetBundles":{"Korean":null,"Japanese":[5,{"AssetBundleName":"japanese_dino_zentor_01",)"
                     R"("BundleSize":"big","IsDownloaded":1}]}})");
    GameConfigData record = GameConfigData::LoadGameConfigData();
    EXPECT_FALSE(record.IsFirstTimeSetupDone);
    EXPECT_EQ(record.CurrentLanguage, DinoLanguages::English);
    EXPECT_EQ(record.LastLanguage, DinoLanguages::English);
    // A null list counts as missing, so Korean gets its default bundle with size 40.
    EXPECT_FLOAT_EQ(record.GetAssetBundleDataForLang(DinoLanguages::Korean)->front().BundleSize, 40.0f);
    const auto& japanese = *record.GetAssetBundleDataForLang(DinoLanguages::Japanese);
    // The 5 in the list is dropped and the object after it is kept. Its size "big" becomes 0, not
    // the Japanese default of 45, and the number 1 does not count as true.
    ASSERT_EQ(japanese.size(), 1u);
    EXPECT_FLOAT_EQ(japanese.front().BundleSize, 0.0f);
    EXPECT_FALSE(japanese.front().IsDownloaded);
}

TEST_F(GameConfigDataTest, DefaultBundleListAndSizes) {
    auto korean = GameConfigData::SetupLanguageAssetBundlesInitData(DinoLanguages::Korean);
    ASSERT_EQ(korean.size(), 1u);
    EXPECT_EQ(korean[0].AssetBundleName, "korean_dino_zentor_01");
    EXPECT_TRUE(korean[0].IsAvailable);
    EXPECT_TRUE(korean[0].IsCompulsory);
    EXPECT_FALSE(korean[0].IsSelected || korean[0].StartedAttemptToDownload || korean[0].IsDownloaded || korean[0].IsFailed);
    // The joined text is empty only when all three versions are empty.
    EXPECT_EQ(korean[0].VersionDownloaded + korean[0].VersionAvailable + korean[0].VersionToDownload, "");

    const std::vector<std::pair<DinoLanguages, float>> sizes = {
        {DinoLanguages::English, 0},  {DinoLanguages::Korean, 40},  {DinoLanguages::Japanese, 45},
        {DinoLanguages::Dutch, 40},   {DinoLanguages::Swedish, 35}, {DinoLanguages::Norwegian, 35},
        {DinoLanguages::Spanish, 30}, {DinoLanguages::Chinese, 25}, {DinoLanguages::Danish, 30},
        {DinoLanguages::Russian, 50}, {DinoLanguages::German, 35},  {DinoLanguages::French, 25}};
    for (const auto& [language, size] : sizes) {
        // The name's own prefix does not matter, as `any_dino_zentor_01` works for each language;
        // the language picks the size. A name without the `_dino_zentor_01` part, such as
        // `korean`, gives 0.
        EXPECT_FLOAT_EQ(GameConfigData::GetBundleSizeForLanguage(language, "any_dino_zentor_01"), size) << ToString(language);
    }
    EXPECT_FLOAT_EQ(GameConfigData::GetBundleSizeForLanguage(DinoLanguages::Korean, "korean"), 0);
    // A language value outside the table gives 0 rather than failing.
    EXPECT_FLOAT_EQ(GameConfigData::GetBundleSizeForLanguage(static_cast<DinoLanguages>(12), "x_dino_zentor_01"), 0);
}

TEST_F(GameConfigDataTest, DeleteRemovesTheStoredRecord) {
    GameConfigData::LoadGameConfigData().SaveGameConfigData();
    // The key is spelled out here instead of using the constant, so a change to the constant fails
    // this test. Such a change would leave records already stored under the old key unread.
    ASSERT_TRUE(Prefs::HasKey("ZentorDinoGameConfigPrefKey"));
    GameConfigData::DeleteGameConfigData();
    EXPECT_FALSE(Prefs::HasKey("ZentorDinoGameConfigPrefKey"));
}

}  // namespace
