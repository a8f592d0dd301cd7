/*
 * Checks the built-in content against what the code asks for by name: explore markers, dinosaur
 * records, language rows, fonts and interface texts. Each test boots the app with its default
 * content and asks for the configuration first, then walks the loaded tables. Most loops name the
 * failing key or marker, so a wrong data row can be found from the message. A new language, marker
 * or text key has to be entered in the expected lists and counts here as well.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/DinoDataHandler.h"
#include "core/FontMappingData.h"
#include "core/LanguageItems.h"
#include "engine/scene/TextAsset.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

// The built-in tables, lists and fonts the core reads by name.
class CoreContentTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        Boot();
        // The result is dropped; the call is made so that the configuration has been asked for
        // before a test looks at the tables or the log.
        GameConfig::GameConfigData();
    }
};

TEST_F(CoreContentTest, StartUpReadsEveryTableWithoutComplaint) {
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    // The language notice is logged at warning level, so a good start has exactly this one
    // warning. Later tests compare the warning count with 1 for the same reason.
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"<color=green>UI Content updated for language : English</color>"});
    EXPECT_GT(LanguageManager::DictUIContent_ENGLISH().Count(), 0u);
    ASSERT_NE(LanguageManager::languageItems(), nullptr);
    ASSERT_NE(FontUpdater::FontMappingData(), nullptr);
}

TEST_F(CoreContentTest, EveryExploreMarkerHasADinosaurPlacedOnIt) {
    const std::vector<std::string> markers = {
        "dinonorth_1", "dinonorth_2", "dinonorth_3", "dinonorth_4",  "dinonorth_5",  "dinonorth_6",
        "dinonorth_7", "dinonorth_8", "dinonorth_9", "dinonorth_10", "dinonorth_11", "dinowater_1",
        "dinowater_2", "dinosouth_1", "dinosouth_2", "dinosouth_3",  "dinosouth_4",  "dinosouth_5"};
    // This loop goes from marker to records; the next one goes from record to markers. Together
    // they catch a marker without a dinosaur and a dinosaur on an unlisted marker.
    for (const std::string& marker : markers) {
        auto models = DinoDataHandler::GetModelsForMarker(marker);
        EXPECT_FALSE(models.empty()) << marker;
        for (const auto& record : models) EXPECT_TRUE(record->ARDataContainsKey(marker)) << record->ModelKey << " " << marker;
    }
    std::set<int> ids;
    for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
        EXPECT_EQ(record->ModelKey, key);
        // Inserting an id that is already in the set gives false, so two records sharing a
        // UniqueID fail at the second one.
        EXPECT_TRUE(ids.insert(record->UniqueID).second) << key;
        for (const std::string& marker : record->Markers) {
            EXPECT_NE(std::find(markers.begin(), markers.end(), marker), markers.end()) << key << " " << marker;
        }
    }
    // Two catalogue entries under one key would take a single place in the map, and the counts
    // would differ.
    EXPECT_EQ(DinoDataHandler::dinosCatalogueData()->dinosData.Count(), DinoDataHandler::DictKeyToDinoDataMap().Count());
}

TEST_F(CoreContentTest, DinosaurRecordsHoldWhatTheModesRead) {
    // The weight one icon stands for. A record's Weight divided by this number has to come close
    // to its correct answer.
    const std::map<std::string, float> references = {{"elephant", 14000}, {"bear", 1300}, {"labrador", 45},
                                                     {"schoolbag", 6},    {"bread", 1},    {"diningtable", 180}};
    const std::set<std::string> diets = {"Herbivore", "Carnivore", "Omnivore", "Piscivore"};
    for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(record->Title.empty());
        EXPECT_NE(record->IntroLine1.find(record->Title), std::string::npos);
        EXPECT_FALSE(record->IntroLine2.empty());
        EXPECT_NE(record->GetTimePeriodEnum(), DinoTimePeriod::None);
        EXPECT_TRUE(diets.count(record->DietAnswer));
        EXPECT_NE(record->DietQuestion.find(" a _"), std::string::npos);
        EXPECT_FALSE(record->Fact1.empty() || record->Fact2.empty() || record->Fact3.empty());
        EXPECT_NE(record->Pronunciation.find('-'), std::string::npos);
        EXPECT_GT(record->Length, 0);
        EXPECT_GT(record->Height, 0);
        EXPECT_GE(record->LengthNumberofIcons, 1);
        EXPECT_GE(record->HeightNumberofIcons, 1);
        // An assertion, because the at() call further down would throw for an icon that is not in
        // the table.
        ASSERT_TRUE(references.count(record->WeightIconToUse));
        std::vector<int> options = record->WeightOptionsShuffled();
        // The options are the correct answer plus each wrong one. The set comparison below then
        // shows that no number is offered twice.
        EXPECT_EQ(options.size(), 1 + record->WeightAnswers.WrongAnswers.size());
        int correct = std::stoi(record->WeightAnswers.CorrectAnswer);
        // The answer is a whole number while the quotient is not, so 0.6 leaves room for rounding
        // either way. A Weight of 35000 in elephants gives 2.5, and both 2 and 3 pass; 4 would be
        // off by 1.5 and fail.
        EXPECT_LE(std::abs(record->Weight / references.at(record->WeightIconToUse) - correct), 0.6f);
        EXPECT_EQ(std::set<int>(options.begin(), options.end()).size(), options.size());
        EXPECT_FALSE(record->RoarSFXName.empty());
        // Compares two truth values: a flying dinosaur must name a wing-flap sound, and one of
        // another category must leave it empty.
        EXPECT_EQ(record->WingFlapSFXName.empty(), record->Category != DinoCategory::Air);
    }
    // Still only the start-up notice, so reading and shuffling the records logged no further
    // warning.
    EXPECT_TRUE(Lines(LogLevel::Warning).size() == 1u);
}

TEST_F(CoreContentTest, EveryLanguageHasARowAndEveryFontExists) {
    std::set<int> languages;
    for (const LanguageSelectionItem& item : LanguageManager::languageItems()->languageSelectionItems) {
        // The set drops repeats, so the count below means twelve different languages, not merely
        // twelve rows.
        languages.insert(static_cast<int>(item.dinoLanguage));
        EXPECT_FALSE(LanguageManager::GetUIContentFromKey(item.LanguageNameKey).empty()) << item.LanguageNameKey;
    }
    EXPECT_EQ(languages.size(), 12u);

    std::set<int> mapped;
    for (const FontMap& row : FontUpdater::FontMappingData()->AllFontsMap) {
        mapped.insert(static_cast<int>(row.Langauge));
        // Each row has to fill all ten styles; a style left empty or naming an absent font fails
        // here.
        for (const std::string& name : {row.MikadoBold, row.MikadoMedium, row.MikadoRegular, row.NunitoBlack,
                                        row.NunitoBlackItalic, row.NunitoBold, row.NunitoExtraBold,
                                        row.NunitoExtraBoldItalic, row.NunitoRegular, row.NunitoSemiBold}) {
            auto font = engine::Resources::Load<engine::Font>(name);
            ASSERT_NE(font, nullptr) << name;
            // Comparing the name as well makes sure that the font returned is the one asked for
            // and not a substitute.
            EXPECT_EQ(font->Name(), name);
        }
    }
    EXPECT_EQ(mapped.size(), 12u);
}

TEST_F(CoreContentTest, UITextsTheScreensAskFor) {
    const std::vector<std::string> keys = {
        "a_text", "an_text", "lbs_text", "about_me", "say_hello", "height_text", "weight_text", "length_text",
        "how_tall_i_am_text", "how_long_i_am_text", "how_long_wings_text", "bears_weight_text",
        "elephants_weight_text", "labradors_weight_text", "schoolbags_weight_text", "bread_weight_text",
        "tables_weight_text", "more_about_me", "say_my_name", "my_favourite_food", "fun_facts_text",
        "all_my_secrets", "hear_me_roar", "rotate_secrets", "tap_to_roar_text", "watch_me_walk", "watch_me_fly",
        "watch_me_swim", "tap_to_walk_text", "tap_to_fly_text", "tap_to_swim_text", "Herbivore", "Carnivore",
        "Omnivore", "Piscivore", "globe_check_3", "globe_check_4", "next_text", "ar_text", "coming_soon",
        "completed_text", "aud_ds_pop_gameexit", "aud_ds_exitwithoutplay", "aud_ds_pop_storynext1",
        "aud_ds_pop_storynext10", "ar_walk", "ar_fly", "ar_swim", "ar_height", "ar_surfacescan",
        "ar_kit_warning_title", "ar_kit_warning_description", "done_text", "ar_kit_intro_title", "ar_popup2",
        "ar_popuptooclose_title", "ar_popuptooclose", "feed_me_text", "my_length_text", "my_height_text",
        "compare_text", "compare_title", "compare_subheader", "ar_food2", "sync_title", "sync_description",
        "syncing_title", "syncing_description", "syncing_failed_title_text", "syncing_failed_description_text",
        "syncing_success_title_text", "syncing_success_description_text", "continue_text", "retry",
        "app_set_to_language", "rating_title"};
    for (const std::string& key : keys) EXPECT_FALSE(LanguageManager::GetUIContentFromKey(key).empty()) << key;
    // These texts must still hold their placeholder when looked up. A translation that loses or
    // alters the marker would leave no place for the size or language name.
    EXPECT_NE(LanguageManager::GetUIContentFromKey("sync_description").find("[__DOWNLOADSIZE__]"), std::string::npos);
    EXPECT_NE(LanguageManager::GetUIContentFromKey("syncing_description").find("[__DOWNLOADSIZE__]"), std::string::npos);
    EXPECT_NE(LanguageManager::GetUIContentFromKey("app_set_to_language").find("[__CURRENTLANGUAGE__]"), std::string::npos);
    // None of the lookups above may add a warning to the one from start-up.
    EXPECT_TRUE(Lines(LogLevel::Warning).size() == 1u);
}

}  // namespace
