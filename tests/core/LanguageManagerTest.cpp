/*
 * Checks which text, story, dinosaur record or voice-over LanguageManager hands out for a
 * language, and the exact log lines it writes on the way. Each test starts with the test content
 * written, the run booted and the English tables loaded. It then picks a current language, feeds
 * or breaks a table and reads it back. The tables are static state shared with DinoDataHandler, so
 * loading a table and making its language current are separate steps. Expected log lists are
 * compared whole and in order, so captured lines are cleared just before the calls under test.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/DinoAppBrain.h"
#include "core/LanguageManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "tests/support/MemoryFiles.h"

#include <map>
#include <memory>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// Builds the warning that a UI lookup logs for a table without the key. The language in it is the
// current one, not that of the table searched, so a miss in the English table also says Korean
// while Korean is current.
std::string Miss(const std::string& a_strLanguage, const std::string& a_strKey) {
    return "WWWWWWWWWW :: [LanguageManager/GetUIContentFromDictKey] :: CurrentLanguage : " + a_strLanguage +
           ", No data found for key : " + a_strKey;
}

// Same wording as the UI warning but with the story lookup's tag, so a test can tell which of the
// two lookups complained.
std::string StoryMiss(const std::string& a_strLanguage, const std::string& a_strKey) {
    return "WWWWWWWWWW :: [LanguageManager/GetDinoAdventureContentFromDictKey] :: CurrentLanguage : " + a_strLanguage +
           ", No data found for key : " + a_strKey;
}

class LanguageManagerTest : public CoreContentFixture {
protected:
    // The content has to be on disk before Boot and the load read it. Loading logs lines of its
    // own, such as the one for the updated English UI table, so capture is cleared last or they
    // would show up in the tests' exact lists.
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        LanguageManager::LoadLanguagesContent();
        ClearCaptured();
    }

    // Only the current language and its UI table change here. A test that needs stories or
    // dinosaurs in that language has to load them itself.
    static void SwitchTo(DinoLanguages a_eLanguage) {
        LanguageManager::SetCurrentLanguage(a_eLanguage);
        LanguageManager::UpdateUIContent(a_eLanguage);
    }
};

// A lookup tries the current language's table first and the English one second, and each table
// without the key adds one warning.
TEST_F(LanguageManagerTest, MissingKeyFallsBackToEnglishWithOneWarningPerTable) {
    SwitchTo(DinoLanguages::Korean);
    ClearCaptured();
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Annyeong");
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());

    // Missing in Korean, found in English: one warning, and the caller still gets a text.
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("only_english"), "Only English");
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{Miss("Korean", "only_english")});

    ClearCaptured();
    // Missing in both tables, so the same warning comes twice and the result is an empty string,
    // not an error.
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("nowhere"), "");
    EXPECT_EQ(Lines(LogLevel::Warning), (std::vector<std::string>{Miss("Korean", "nowhere"), Miss("Korean", "nowhere")}));

    // With English current there is just one table to search, so the same missing key now gives
    // one warning instead of two.
    SwitchTo(DinoLanguages::English);
    ClearCaptured();
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("nowhere"), "");
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{Miss("English", "nowhere")});
    // The Korean table stays loaded but is not consulted in English.
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Hello");
    EXPECT_TRUE(LanguageManager::DictUIContent_SECONDARY_LANG().ContainsKey("hello_text"));
}

// A UI entry with an empty text counts as an answer and is returned as it is, while an empty story
// counts as missing and is replaced by the English one.
TEST_F(LanguageManagerTest, EmptyTextsFallBackForStoriesOnly) {
    SwitchTo(DinoLanguages::Korean);
    // "story_line" is present but empty, to force the story fallback; "own" has a text, to show
    // that a filled Korean story wins.
    auto korean = std::make_shared<engine::TextAsset>(R"({"story_line":"","own":"Korean story"})");
    LanguageManager::UpdateAdventureTextData(DinoLanguages::Korean, korean);
    ClearCaptured();

    EXPECT_EQ(LanguageManager::GetUIContentFromKey("empty_in_korean"), "");
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("no_text"), "");
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("story_line"), "Once upon a time");
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("own"), "Korean story");
    // The single warning belongs to "no_text", which Korean lacks and English holds with an empty
    // text. The empty Korean story fell back without any warning.
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{Miss("Korean", "no_text")});

    ClearCaptured();
    // Neither story table yields a text for this key, so both warn, in the same way as the UI
    // lookup.
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("not_text"), "");
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{StoryMiss("Korean", "not_text"), StoryMiss("Korean", "not_text")}));
}

// Languages other than English share one secondary UI table. A failed load leaves it alone, so
// texts of the previously loaded language go on being served.
TEST_F(LanguageManagerTest, MissingOrUnreadableUITableKeepsWhatWasLoaded) {
    SwitchTo(DinoLanguages::Korean);
    ClearCaptured();
    // Dutch has no asset at all, which is reported with its path and without the line that
    // announces an update.
    LanguageManager::UpdateUIContent(DinoLanguages::Dutch);
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"<color=red>UI Content not found for language : Dutch at path = "
                                       "LanguageUIContent/Dutch/UIContent</color>"});
    // Even with Dutch current the lookup answers in Korean, because the shared table still holds
    // what the last successful load put there.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Dutch);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Annyeong");

    ClearCaptured();
    // Danish has an asset that cannot be parsed. The update line is logged before parsing, so
    // seeing it does not prove that the table changed.
    LanguageManager::UpdateUIContent(DinoLanguages::Danish);
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"<color=green>UI Content updated for language : Danish</color>",
                                        "[LanguageManager/UpdateUIContent] : Table is not readable, keeping the previous "
                                        "one : LanguageUIContent/Danish/UIContent"}));
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Annyeong");
}

// English stories come from the built-in table whatever asset is passed, so null is fine there.
// Any other language depends on the asset, and null is logged as an error.
TEST_F(LanguageManagerTest, StoryTablesByLanguage) {
    LanguageManager::UpdateAdventureTextData(DinoLanguages::English, nullptr);
    EXPECT_TRUE(logLines.empty());
    LanguageManager::UpdateAdventureTextData(DinoLanguages::German, nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Adventure TextAsset is null for language : German"});

    // English ignores the asset it is given and reloads its own table.
    LanguageManager::DictDionAdventuresContent_ENGLISH().Clear();
    ClearCaptured();
    LanguageManager::UpdateAdventureTextData(DinoLanguages::English,
                                             std::make_shared<engine::TextAsset>(R"({"story_line":"Other"})"));
    EXPECT_TRUE(logLines.empty());
    // The table was cleared beforehand, so finding the built-in text proves a reload. "Other",
    // from the asset passed in, must not appear.
    EXPECT_EQ(*LanguageManager::DictDionAdventuresContent_ENGLISH().Find("story_line"), "Once upon a time");

    // The first asset loads and the second is not JSON. Both announce an update, then the second
    // warns and leaves the first one's stories in place.
    LanguageManager::UpdateAdventureTextData(DinoLanguages::German,
                                             std::make_shared<engine::TextAsset>(R"({"story_line":"Es war einmal"})"));
    LanguageManager::UpdateAdventureTextData(DinoLanguages::German, std::make_shared<engine::TextAsset>("not json"));
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "<color=green>Adventure text updated for language : German</color>",
                  "<color=green>Adventure text updated for language : German</color>",
                  "[LanguageManager/UpdateAdventureTextData] : Table is not readable, keeping the previous one : "
                  "DinoAdventuresContent"}));
    // German becomes current only now: a story table can be filled before its language is
    // selected, and lookups reach it once it is.
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("story_line"), "Es war einmal");
}

// Dinosaur records sit in a single map that each readable table replaces as a whole. There is no
// English fallback per record as there is for texts.
TEST_F(LanguageManagerTest, DinosaurTablesByLanguage) {
    ASSERT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Rex", "Tops"}));
    LanguageManager::UpdateDinoModelHashData(
        DinoLanguages::German, std::make_shared<engine::TextAsset>(R"({"Rex":{"Title":"Rex DE"},"Bad":"record"})"));
    // One bad record costs only itself: "Bad" holds a string and is skipped, while "Rex" from the
    // same asset is taken.
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"<color=green>DinoDataModelHash updated for language : German</color>",
                                        "[LanguageManager/ParseDinoModelHash] : Skipping a record that is not an object : Bad"}));
    EXPECT_EQ(DinoDataHandler::GetDinoData("Rex")->Title, "Rex DE");
    // The German asset has no "Tops", so the English record is gone rather than kept beside the
    // German "Rex".
    EXPECT_EQ(DinoDataHandler::GetDinoData("Tops"), nullptr);

    ClearCaptured();
    // Two failures in a row, a null asset and a truncated one. Both leave the German records as
    // they were, and null is a warning here, not an error as for stories.
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::German, nullptr);
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::German, std::make_shared<engine::TextAsset>("{\"Rex\":"));
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"<color=red>DinoDataModelHash TextAsset is null for language : German</color>",
                                        "<color=green>DinoDataModelHash updated for language : German</color>",
                                        "[LanguageManager/UpdateDinoModelHashData] : Table is not readable, keeping the "
                                        "previous one : DinoModelHash"}));
    EXPECT_EQ(DinoDataHandler::GetDinoData("Rex")->Title, "Rex DE");

    // For English a null asset is the normal call, since the built-in table is read instead. The
    // markers come back with 2 before 1, so they are not sorted.
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::English, nullptr);
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Rex", "Tops"}));
    EXPECT_EQ(DinoDataHandler::GetDinoData("Tops")->Markers, (std::vector<std::string>{"dinonorth_2", "dinonorth_1"}));
}

// The built-in English tables are parsed once; reading one again builds it afresh from that
// parse, so it looks as a second parse would.
TEST_F(LanguageManagerTest, EnglishDinosaursReadAgainAreNewRecordsInFileOrder) {
    // "Tops" appears twice. Its first place decides the key order and its last value decides the
    // record, so the keys are Tops, Rex and the title is "Tops 2".
    WriteResource("LanguageUIContent/English/DinoModelHash.json",
                  R"({"Tops":{"Title":"Tops","Markers":["m"]},"Bad":1,"Rex":{"Title":"Rex"},"Tops":{"Title":"Tops 2"}})");
    const std::string skipped = "[LanguageManager/ParseDinoModelHash] : Skipping a record that is not an object : Bad";
    // SetUp has already loaded the earlier file, so the run is booted again for the rewritten one
    // to be read.
    Boot();
    ClearCaptured();
    LanguageManager::LoadLanguagesContent();
    // On this path the dinosaurs are read before the UI table and without an update line of their
    // own, hence the skip warning first.
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{skipped, "<color=green>UI Content updated for language : English</color>"}));
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Tops", "Rex"}));
    std::shared_ptr<DinoData> shown = DinoDataHandler::GetDinoData("Tops");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Title, "Tops 2");
    // The second "Tops" replaces the first outright. Were the two merged, the marker "m" would
    // still be here.
    EXPECT_TRUE(shown->Markers.empty());

    // Spoils both a record already handed out and the map itself. Neither change may find its way
    // into the next read of the English table.
    shown->Title = "Changed";
    DinoDataHandler::CheckAndAddNewModel("Added");
    ClearCaptured();
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::English, nullptr);
    // The skipped record is reported on every read, though the table itself was parsed before.
    // Here the update line comes first.
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"<color=green>DinoDataModelHash updated for language : English</color>", skipped}));
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Tops", "Rex"}));
    // The reload makes a new object. Whoever still holds the old pointer keeps a valid record, but
    // one that is cut off from the map, with its "Changed" title.
    EXPECT_NE(DinoDataHandler::GetDinoData("Tops"), shown);
    EXPECT_EQ(DinoDataHandler::GetDinoData("Tops")->Title, "Tops 2");
    EXPECT_EQ(shown->Title, "Changed");
}

TEST_F(LanguageManagerTest, EnglishTablesWhoseFilesChangedAreReadAgain) {
    // New texts of the same tables, as a content bundle brings them.
    // Files over the content folder's, by path under resources/.
    auto bundle = std::make_shared<testing_support::MemoryFiles>("bundle tables");
    // These paths match the built-in tables, so the bundle's files stand in front of those in the
    // content folder.
    bundle->files["LanguageUIContent/English/UIContent.json"] = R"({"hello_text":{"Text":"Hi"}})";
    bundle->files["LanguageUIContent/English/DinoAdventuresContent.json"] = R"({"story_line":"Long ago"})";
    bundle->files["LanguageUIContent/English/DinoModelHash.json"] = R"({"Stego":{"Title":"Stego"}})";
    // The provider is added without a new Boot, so the result kept from the first parse must give
    // way when the file behind it has changed.
    engine::Resources::AddProvider(bundle);
    LanguageManager::UpdateUIContent(DinoLanguages::English);
    LanguageManager::UpdateAdventureTextData(DinoLanguages::English, std::make_shared<engine::TextAsset>("{}"));
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::English, nullptr);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("hello_text"), "Hi");
    EXPECT_EQ(LanguageManager::GetDinoAdventureContentFromKey("story_line"), "Long ago");
    // Rex and Tops are gone: the bundle's table replaces the built-in one and is not merged with
    // it.
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), std::vector<std::string>{"Stego"});
}

// The same broken file is reported under the name of each method that reads it, so one load gives
// two warnings with different tags.
TEST_F(LanguageManagerTest, AnUnreadableEnglishTableIsReportedWhereverItIsRead) {
    WriteResource("LanguageUIContent/English/UIContent.json", "{\"hello_text\": ");
    const std::string path = "LanguageUIContent/English/UIContent";
    Boot();
    ClearCaptured();
    LanguageManager::LoadLanguagesContent();
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "[LanguageManager/LoadLanguagesContent] : Table is not readable, keeping the previous one : " + path,
                  "<color=green>UI Content updated for language : English</color>",
                  "[LanguageManager/UpdateUIContent] : Table is not readable, keeping the previous one : " + path}));
    ClearCaptured();
    LanguageManager::UpdateUIContent(DinoLanguages::English);
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "<color=green>UI Content updated for language : English</color>",
                  "[LanguageManager/UpdateUIContent] : Table is not readable, keeping the previous one : " + path}));
    // After a fresh Boot there is no earlier table to keep, so "keeping the previous one" means an
    // empty table here.
    EXPECT_TRUE(LanguageManager::DictUIContent_ENGLISH().Empty());
}

// The unit system is looked up in the current language's row of the language list, with non-metric
// as the answer when there is no row to read.
TEST_F(LanguageManagerTest, UnitsFollowTheCurrentLanguagesRow) {
    const std::vector<std::pair<DinoLanguages, bool>> cases = {
        {DinoLanguages::English, false}, {DinoLanguages::Korean, true}, {DinoLanguages::Japanese, true},
        {DinoLanguages::French, false}};
    for (const auto& [language, metric] : cases) {
        LanguageManager::SetCurrentLanguage(language);
        EXPECT_EQ(LanguageManager::IsCurrLanguageUsesMetric(), metric) << ToString(language);
    }
    // A new run, the language list not yet read.
    Boot();
    // Korean was metric in the loop above. Without the list the same language gives false, which
    // shows the default and not the row.
    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    EXPECT_FALSE(LanguageManager::IsCurrLanguageUsesMetric());
}

TEST_F(LanguageManagerTest, VoiceOversOfTheCurrentLanguage) {
    // An empty clip name yields null without a log line, even with the fallback allowed by the
    // last argument.
    EXPECT_EQ(LanguageManager::GetVOAudioClip("", "", true), nullptr);
    auto english = LanguageManager::GetVOAudioClip("aud_main_home", "", false);
    ASSERT_NE(english, nullptr);
    EXPECT_FLOAT_EQ(english->Length(), 2.5f);
    EXPECT_NE(LanguageManager::GetVOAudioClip("story_vo", "StoryAudioClips", false), nullptr);
    // Both calls must return the very same clip, since pointers are compared and not contents.
    EXPECT_EQ(LanguageManager::GetResourceAudioClip("story_vo", "StoryAudioClips"),
              LanguageManager::GetVOAudioClip("story_vo", "StoryAudioClips", false));
    EXPECT_TRUE(logLines.empty());

    // Another language's missing recording: reported, then the built-in one when allowed.
    auto* brain = engine::GameObject::Create("DinoAppBrain")->AddComponent<DinoAppBrain>();
    ASSERT_NE(brain, nullptr);
    // Events tracked earlier may still be in the list, so the new ones are counted and indexed
    // from this size.
    const size_t earlier = engine::AnalyticsClient::Tracked().size();
    ClearCaptured();
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    EXPECT_EQ(LanguageManager::GetVOAudioClip("aud_main_home", "", true), english);
    // With the fallback refused the result is null, yet the missing file is still logged and
    // tracked like the call before, which makes two events.
    EXPECT_EQ(LanguageManager::GetVOAudioClip("aud_main_home", "", false), nullptr);
    EXPECT_EQ(Lines(LogLevel::Warning), (std::vector<std::string>{"VO Audio Clip Not found for lang : German, aud_main_home",
                                                                  "VO Audio Clip Not found for lang : German, aud_main_home"}));
    const auto& tracked = engine::AnalyticsClient::Tracked();
    ASSERT_EQ(tracked.size(), earlier + 2);
    EXPECT_EQ(tracked[earlier].name, "MissingVOFile");
    EXPECT_EQ(tracked[earlier].properties.at("file_name"), engine::AnalyticsValue(std::string("aud_main_home")));
    EXPECT_EQ(tracked[earlier].properties.at("language"), engine::AnalyticsValue(std::string("German")));

    // Without the app brain the report is skipped, not the fallback.
    engine::Destroy(brain->GetGameObject());
    // No frame is stepped after Destroy: the brain already counts as gone for the next lookup.
    ClearCaptured();
    EXPECT_EQ(LanguageManager::GetVOAudioClip("aud_main_home", "", true), english);
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"VO Audio Clip Not found for lang : German, aud_main_home",
                                        "[LanguageManager/GetVOAudioClip] : No app brain to report the missing "
                                        "voice-over : aud_main_home"}));
}

// The whole table goes out as one Info line with a "key :: text" row per entry. An entry without
// text still gets its row, so a key added to the English test content has to be added here too.
TEST_F(LanguageManagerTest, DebugItemsListsTheEnglishTable) {
    LanguageManager::DebugItems();
    EXPECT_EQ(Lines(LogLevel::Info),
              std::vector<std::string>{"hello_text :: Hello\nonly_english :: Only English\nempty_in_korean :: Not empty\n"
                                       "Label :: Label text\nno_text :: \n"});
}

}  // namespace
