/*
 * Checks how GameConfig loads, changes and saves the stored language record, and what follows from
 * it. The first call to GameConfigData() in a run reads the record from Prefs and brings
 * LanguageManager, the dinosaur table and FontUpdater to its language. A test that wants another
 * starting language must therefore store it before that call. BootRun() begins another run on the
 * same Prefs, which shows what was saved and what was not.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/GameConfig.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Font.h"
#include "tests/support/ListenerOwner.h"

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Prefs;

namespace {

class GameConfigTest : public CoreContentFixture {
protected:
    // The language content is written before Boot(), so it is in place when a test's first
    // GameConfig call starts loading.
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
    }

    // Writes the record by hand as JSON, with each language as its enum number. It has an effect
    // only before the run's first GameConfig use, because the record is not read again afterwards.
    static void StoreLanguage(DinoLanguages a_eCurrent, DinoLanguages a_eLast) {
        Prefs::SetString(GameConfigData::PrefKey, "{\"CurrentLanguage\":" + std::to_string(static_cast<int>(a_eCurrent)) +
                                                      ",\"LastLanguage\":" + std::to_string(static_cast<int>(a_eLast)) + "}");
    }
};

TEST_F(GameConfigTest, FirstUseBringsTextsTablesAndFontsToTheStoredLanguage) {
    StoreLanguage(DinoLanguages::Korean, DinoLanguages::English);
    int fontsUpdated = 0;
    // Subscribed before the first GameConfig call, since that call raises the event; a later
    // subscription would count 0 instead of 1.
    FontUpdater::OnFontsUpdated().Subscribe(testing_support::NewListenerOwner(), [&] { ++fontsUpdated; });

    ASSERT_NE(GameConfig::GameConfigData(), nullptr);

    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::Korean);
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"<color=green>UI Content updated for language : Korean</color>"});
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Annyeong");
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("story_line"), "Once upon a time");
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Rex", "Tops"}));
    ASSERT_NE(FontUpdater::CurrentSelectedLanguageFontNunitoBold(), nullptr);
    EXPECT_EQ(FontUpdater::CurrentSelectedLanguageFontNunitoBold()->Name(), "KR-Bold SDF");
    EXPECT_EQ(fontsUpdated, 1);
    // Loading happens once per run.
    GameConfig::GetBundlesDownlaodSize(DinoLanguages::Korean);
    EXPECT_EQ(fontsUpdated, 1);
}

TEST_F(GameConfigTest, EnglishStartLoadsTheEnglishUITableTwice) {
    GameConfig::GameConfigData();
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"<color=green>UI Content updated for language : English</color>"});
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Hello");
    EXPECT_EQ(FontUpdater::CurrentSelectedLanguageFontNunitoBold()->Name(), "Nunito-Bold SDF");
}

TEST_F(GameConfigTest, LanguageChangeKeepsThePreviousOneAndSaves) {
    GameConfig::UdpateCurrentLanguage(DinoLanguages::German);
    EXPECT_EQ(GameConfig::GameConfigData()->CurrentLanguage, DinoLanguages::German);
    EXPECT_EQ(GameConfig::GameConfigData()->LastLanguage, DinoLanguages::English);
    std::string stored = Prefs::GetString(GameConfigData::PrefKey);
    // Only the end of the text is compared, so fields written ahead of these two do not matter.
    // German is stored as 10 and English as 0.
    EXPECT_TRUE(stored.ends_with("\"CurrentLanguage\":10,\"LastLanguage\":0}")) << stored;
    // Only the record changes; the texts switch when the language change's next steps run.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);

    // Choosing the same language again still shifts the record: the old current value, German,
    // moves into LastLanguage and English is lost from it.
    GameConfig::UdpateCurrentLanguage(DinoLanguages::German);
    EXPECT_EQ(GameConfig::GameConfigData()->LastLanguage, DinoLanguages::German);

    // The new run reads the saved record, and this time the load carries LanguageManager along to
    // German as well.
    BootRun();
    EXPECT_EQ(GameConfig::GameConfigData()->CurrentLanguage, DinoLanguages::German);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::German);
}

TEST_F(GameConfigTest, DownloadSizeSumsTheLanguagesBundles) {
    EXPECT_FLOAT_EQ(GameConfig::GetBundlesDownlaodSize(DinoLanguages::English), 0);
    EXPECT_FLOAT_EQ(GameConfig::GetBundlesDownlaodSize(DinoLanguages::Russian), 50);
    // The pointer leads to the live list, so the added bundle counts in the next sum: 30 for
    // Spanish plus 2.5 gives 32.5.
    auto* bundles = GameConfig::GameConfigData()->GetAssetBundleDataForLang(DinoLanguages::Spanish);
    bundles->push_back(AssetBundleData("spanish_extra", false, true, false, false, "", "", "", 2.5f));
    EXPECT_FLOAT_EQ(GameConfig::GetBundlesDownlaodSize(DinoLanguages::Spanish), 32.5f);
}

TEST_F(GameConfigTest, DeveloperSwitchesAndFixedValues) {
    EXPECT_FALSE(GameConfig::DoesUserWantsDebugStoryMode());
    GameConfig::OnUserWanntsDebugStoryModeToggled(true);
    // Story debugging is on although IsDebugBuild() is false, so the user's switch is enough by
    // itself.
    EXPECT_TRUE(GameConfig::IsDebugStoryMode());
    EXPECT_FALSE(GameConfig::IsDebugBuild());
    EXPECT_EQ(GameConfig::BundleManifestNameForPlatform, "Android");
    EXPECT_EQ(GameConfig::BundleFolderForPlatform, "Android");
    EXPECT_TRUE(GameConfig::PhoneUS.starts_with("tel:"));
    EXPECT_TRUE(GameConfig::PhoneIN.starts_with("tel:"));
    EXPECT_TRUE(GameConfig::MailToSupport.starts_with("mailto:"));
    EXPECT_TRUE(GameConfig::StoreUrl.starts_with("https://"));
    // The switch is never stored.
    BootRun();
    EXPECT_FALSE(GameConfig::DoesUserWantsDebugStoryMode());
}

}  // namespace
