/*
 * Checks the shipped content of every language against English: UI texts, story texts, dinosaur
 * records, voice-over recordings and fonts. English is the reference and is copied before any
 * other language is loaded, because the loaders replace shared tables. Each test then goes through
 * the languages, loads one, and compares keys, markup and shared values entry by entry. The
 * bundles are packed in memory from the content folder and read back through the same archive and
 * loading calls the tables are filled with.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/DinoDataHandler.h"
#include "core/DinoHomescreenController.h"
#include "core/GameConfigData.h"
#include "engine/audio/AudioClip.h"
#include "engine/net/bundles/BundleArchive.h"
#include "engine/scene/TextAsset.h"
#include "engine/ui/Font.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoDineController.h"
#include "globe/DinoExploreManager.h"
#include "services/ContentBundlePacker.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

namespace fs = std::filesystem;

// Clip files carry this double ending. It is cut off to get the name a clip is loaded by, so a
// plain extension() call would leave ".clip" behind.
constexpr const char* kClipSuffix = ".clip.json";

// The record fields each language writes in its own words; every other field is shared.
const std::vector<std::string> kTranslatedFields = {
    "Title",          "Pronunciation", "TitlePronunciation", "IntroLine1",   "IntroLine2",   "Location",
    "TimePeriod",     "LengthSentence", "HeightSentence",    "WeightSentence", "DietQuestion", "DietSentence",
    "Fact1",          "Fact2",          "Fact3"};

// Counts through the enum's values from 0 to French, so it relies on them having no gaps and on
// French being the last. A language added after French is not covered until the bound moves.
std::vector<DinoLanguages> AllLanguages() {
    std::vector<DinoLanguages> languages;
    for (int value = 0; value <= static_cast<int>(DinoLanguages::French); ++value) {
        languages.push_back(static_cast<DinoLanguages>(value));
    }
    return languages;
}

// Drops the first entry, which is English with the value 0. It has no content bundle, as its texts
// and recordings are built in.
std::vector<DinoLanguages> LanguagesWithBundles() {
    std::vector<DinoLanguages> languages = AllLanguages();
    languages.erase(languages.begin());
    return languages;
}

// Placeholders, rich-text tags and format items, sorted: word order may change, the set may not.
std::vector<std::string> Markup(const std::string& a_strText) {
    // One alternative for each kind: a bracketed upper-case placeholder, a tag in angle brackets,
    // and a numbered format item. The regex is static so that it is built once and not for every
    // text compared.
    static const std::regex pattern(R"(\[__[A-Z]+__\]|<[^<>]*>|\{\d+\})");
    std::vector<std::string> found;
    for (std::sregex_iterator it(a_strText.begin(), a_strText.end(), pattern), end; it != end; ++it) {
        found.push_back(it->str());
    }
    // Sorting makes "{1} of {0}" equal to "{0} of {1}". Repeated items are kept, so a translation
    // that uses {0} twice where English uses it once still differs.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Split(const std::string& a_strText, char a_cSeparator) {
    // Starts with one empty part, so the result always has one part more than there are
    // separators. "a-b-c" gives three, "a--b" also three with an empty one in the middle, and
    // empty text gives one empty part.
    std::vector<std::string> parts(1);
    for (char c : a_strText) {
        if (c == a_cSeparator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Hangul, kana, Han or Cyrillic: letters the Latin default fonts do not draw.
bool NeedsOwnGlyphs(const std::string& a_strText) {
    for (size_t i = 0; i < a_strText.size();) {
        const auto lead = static_cast<unsigned char>(a_strText[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For ED 95 9C the first byte gives D, the next two add six bits each,
        // 0x355 and then 0xD55C, which is a Hangul syllable.
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        // The second condition keeps a character cut off at the end of the text from being read
        // past its last byte.
        for (size_t k = 1; k < length && i + k < a_strText.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(a_strText[i + k]) & 0x3F);
        }
        i += length;
        if ((code >= 0x0400 && code <= 0x04FF) || (code >= 0x1100 && code <= 0x11FF) ||
            (code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
            (code >= 0xAC00 && code <= 0xD7A3)) {
            return true;
        }
    }
    return false;
}

// What every language shares with English: the UI texts built in, and in its content bundle
// the story texts, the dinosaur table and a recording of every voice-over.
class LanguageContentTest : public CoreContentFixture {
protected:
    // The GameConfigData() call makes the first load happen here, so that no test triggers it
    // midway. Its log lines are then cleared, because the tests check the captured lines exactly.
    void SetUp() override {
        CoreContentFixture::SetUp();
        Boot();
        GameConfig::GameConfigData();
        ClearCaptured();
    }

    // All languages but English share one secondary table, which holds whichever was loaded last.
    // UpdateUIContent() must have run for the language before this is read, and the reference
    // shows other texts after the next update.
    static const UIContentMap& UITable(DinoLanguages a_eLanguage) {
        return a_eLanguage == DinoLanguages::English ? LanguageManager::DictUIContent_ENGLISH()
                                                     : LanguageManager::DictUIContent_SECONDARY_LANG();
    }

    // A voice-over is asked for by name, in the current language: the built-in English
    // recordings at the top of the resources ("aud_", "lm_" and a dinosaur's own lines) and
    // in the story folders.
    static std::map<std::string, float> EnglishVoiceOvers() {
        const fs::path resources = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
        // rfind(x, 0) == 0 means "starts with x". The dinosaur keys come from the table loaded at
        // the time, so this runs while the English records are in place.
        auto isVoiceOver = [](const std::string& a_strName) {
            if (a_strName.rfind("aud_", 0) == 0 || a_strName.rfind("lm_", 0) == 0) return true;
            for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
                if (a_strName.rfind(key + "_", 0) == 0) return true;
            }
            return false;
        };
        std::map<std::string, float> voiceOvers;
        auto add = [&](const fs::path& a_strFile) {
            const std::string file = a_strFile.lexically_relative(resources).generic_string();
            // Turns a file path into a resource path: "StoryAudioClips/x.clip.json" becomes
            // "StoryAudioClips/x".
            const std::string path = file.substr(0, file.size() - std::string(kClipSuffix).size());
            auto clip = engine::Resources::Load<engine::AudioClip>(path);
            // Records a failure and goes on, so that one unreadable clip does not hide the others.
            if (clip == nullptr) {
                ADD_FAILURE() << path << " is not a clip";
                return;
            }
            // The key is the part after the last slash. With no slash rfind gives npos, and npos +
            // 1 wraps to 0, so the whole name is kept. When a name occurs twice, emplace keeps the
            // first one, and the top-level files are added before the folders.
            voiceOvers.emplace(path.substr(path.rfind('/') + 1), clip->Length());
        };
        auto isClip = [](const fs::directory_entry& a_refEntry) {
            const std::string name = a_refEntry.path().filename().string();
            // The name must be longer than the suffix, so a file called just ".clip.json" is not
            // taken for a clip without a name.
            return a_refEntry.is_regular_file() && name.size() > std::string(kClipSuffix).size() &&
                   name.ends_with(kClipSuffix);
        };
        for (const auto& entry : fs::directory_iterator(resources)) {
            const std::string name = entry.path().filename().string();
            // Top-level files are filtered by prefix, since other sounds lie there as well. In the
            // story folders below every clip counts.
            if (isClip(entry) && isVoiceOver(name.substr(0, name.size() - std::string(kClipSuffix).size()))) {
                add(entry.path());
            }
        }
        for (const char* folder : {"StoryAudioClips", "StoryLoadData"}) {
            // A missing folder is passed over, because opening a recursive iterator on it would
            // throw.
            if (!fs::is_directory(resources / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(resources / folder)) {
                if (isClip(entry)) add(entry.path());
            }
        }
        return voiceOvers;
    }

    static std::shared_ptr<engine::TextAsset> TextFromBundle(const engine::BundleArchive& a_refBundle,
                                                             const std::string& a_strName) {
        // Resolves the short asset name to the full entry name inside the bundle. An unknown name
        // gives null, and the parse error text is dropped, so callers must check the pointer.
        std::optional<std::string> entry = a_refBundle.ResolveName(a_strName);
        if (!entry) return nullptr;
        std::string error;
        return engine::TextAsset::FromResource(a_strName, std::string(*a_refBundle.Read(*entry)), error);
    }
};

TEST_F(LanguageContentTest, EveryUITableHasEveryEnglishTextWithItsMarkup) {
    // A copy, so the reference stays the same while the loop loads the other languages.
    const UIContentMap english = LanguageManager::DictUIContent_ENGLISH();
    ASSERT_GT(english.Count(), 0u);
    for (DinoLanguages language : LanguagesWithBundles()) {
        SCOPED_TRACE(ToString(language));
        ClearCaptured();
        LanguageManager::UpdateUIContent(language);
        EXPECT_EQ(Lines(LogLevel::Warning),
                  std::vector<std::string>{"<color=green>UI Content updated for language : " + ToString(language) +
                                           "</color>"});
        const UIContentMap& table = UITable(language);
        // Equal counts together with every English key being found below mean that both tables
        // have exactly the same keys.
        EXPECT_EQ(table.Count(), english.Count()) << "a key English does not have is misspelt or left over";
        for (const auto& [key, entry] : english) {
            const UIContentLangData* translated = table.Find(key);
            if (translated == nullptr) {
                ADD_FAILURE() << "no text for " << key;
                continue;
            }
            // An entry that is empty in English may be empty in translation too; only a text lost
            // in translation is a failure.
            if (!entry.Text.empty()) {
                EXPECT_FALSE(translated->Text.empty()) << key;
            }
            EXPECT_EQ(Markup(translated->Text), Markup(entry.Text)) << key;
        }
    }
}

TEST_F(LanguageContentTest, EveryBundleCarriesTheEnglishTablesAndEveryVoiceOver) {
    std::string error;
    auto packed = ContentBundlePacker::PackLanguages(fs::path(DINOGLOBE_CONTENT_DIR) / "bundles", &error);
    ASSERT_TRUE(packed.has_value()) << error;

    // UpdateDinoModelHashData() refills the table this is taken from, so English is copied before
    // the loop. The copy holds shared pointers, which means it stays English only as long as an
    // update puts in new records and does not write into the old ones.
    const DinoDataMap englishDinos = DinoDataHandler::DictKeyToDinoDataMap();
    const AdventureContentMap englishStories = LanguageManager::DictDionAdventuresContent_ENGLISH();
    const std::map<std::string, float> voiceOvers = EnglishVoiceOvers();
    // Guards the filter in EnglishVoiceOvers(): if a name the game asks for did not match its
    // prefixes or folders, its recordings would go unchecked in every language without notice.
    for (const std::string& asked : {DinoHomescreenController::HOMESCREEN_INTRO_VO_NAME,
                                     DinoExploreManager::EXPLORE_INTRO_VO_NAME,
                                     DinoExploreManager::EXPLORE_FIRST_TRACK_VO_NAME,
                                     DinoCatalogueARManager::SCAN_VO_NAME, DinoDineController::CATALOGUE_INTRO_VO_NAME}) {
        EXPECT_TRUE(voiceOvers.count(asked)) << asked << " is asked for but not counted as a voice-over";
    }
    ASSERT_GT(englishDinos.Count(), 0u);

    for (DinoLanguages language : LanguagesWithBundles()) {
        SCOPED_TRACE(ToString(language));
        // The sync asks for the bundle by the name its language's record gives.
        const std::string name = GameConfigData::SetupLanguageAssetBundlesInitData(language).front().AssetBundleName;
        // Stops here if the manifest lacks the bundle, before files.at() would throw for an
        // unknown name. An ASSERT ends the whole test, so the languages after this one are then
        // not checked.
        ASSERT_NE(packed->manifest.Find(name), nullptr) << name;
        auto bundle = engine::BundleArchive::FromBytes(packed->files.at(name));
        ASSERT_TRUE(bundle.has_value());

        auto stories = TextFromBundle(*bundle, "DinoAdventuresContent");
        auto dinos = TextFromBundle(*bundle, "DinoModelHash");
        ASSERT_NE(stories, nullptr);
        ASSERT_NE(dinos, nullptr);
        // Cleared just before the two loads, so an error line found afterwards belongs to this
        // language's stories or records.
        ClearCaptured();
        LanguageManager::UpdateAdventureTextData(language, stories);
        LanguageManager::UpdateDinoModelHashData(language, dinos);
        EXPECT_TRUE(Lines(LogLevel::Error).empty());

        const AdventureContentMap& storyTable = LanguageManager::DictDionAdventuresContent_SECONDARY_LANG();
        EXPECT_EQ(storyTable.Count(), englishStories.Count());
        for (const auto& [key, text] : englishStories) {
            const std::string* translated = storyTable.Find(key);
            ASSERT_NE(translated, nullptr) << key;
            if (!text.empty()) {
                EXPECT_FALSE(translated->empty()) << key;
            }
            EXPECT_EQ(Markup(*translated), Markup(text)) << key;
        }

        const DinoDataMap& dinoTable = DinoDataHandler::DictKeyToDinoDataMap();
        EXPECT_EQ(dinoTable.Count(), englishDinos.Count());
        for (const auto& [key, english] : englishDinos) {
            SCOPED_TRACE(key);
            const std::shared_ptr<DinoData>* found = dinoTable.Find(key);
            ASSERT_NE(found, nullptr);
            const DinoData& record = **found;
            // Both records are compared as JSON after the translated fields are taken out. A field
            // added to the record later is thus treated as shared until it is listed in
            // kTranslatedFields.
            Json shared = RecordFields::ToJson(record);
            Json englishShared = RecordFields::ToJson(*english);
            for (const std::string& field : kTranslatedFields) {
                // Checked before the field is erased: what English fills in, the translation must
                // fill in too.
                if (!englishShared[field].get<std::string>().empty()) {
                    EXPECT_FALSE(shared[field].get<std::string>().empty()) << field;
                }
                shared.erase(field);
                englishShared.erase(field);
            }
            EXPECT_EQ(shared, englishShared) << "numbers, markers, icons, answers and sounds are the same in every language";
            // TimePeriod is translated and was removed from the comparison above, but whatever its
            // wording, it must lead to the same period.
            EXPECT_EQ(record.GetTimePeriodEnum(), english->GetTimePeriodEnum()) << record.TimePeriod;
            // Say-my-name lights the name syllable by syllable beside its spoken form.
            std::string joined;
            for (const std::string& syllable : Split(record.TitlePronunciation, '-')) joined += syllable;
            // Without its hyphens the split title must be the title again, letter for letter.
            // "Ty-ran-no" would have to belong to "Tyranno".
            EXPECT_EQ(joined, record.Title);
            // The syllables are paired by position, so both forms need the same number of parts
            // even where the spelling differs.
            EXPECT_EQ(Split(record.Pronunciation, '-').size(), Split(record.TitlePronunciation, '-').size());
            EXPECT_NE(record.IntroLine1.find(record.Title), std::string::npos);
            EXPECT_NE(record.DietQuestion.find('_'), std::string::npos) << "the blank the answer fills";
            // The correct answer is a shared value, identical in every language, so each
            // translated sentence has to contain it exactly as written, number format included.
            EXPECT_NE(record.WeightSentence.find(record.WeightAnswers.CorrectAnswer), std::string::npos);
        }

        for (const auto& [voiceOver, englishLength] : voiceOvers) {
            std::optional<std::string> entry = bundle->ResolveName(voiceOver);
            // The suffix check makes sure the name resolved to a clip and not to some other asset
            // of the same name.
            ASSERT_TRUE(entry.has_value() && entry->ends_with(kClipSuffix)) << "no recording of " << voiceOver;
            auto clip = engine::AudioClip::FromResource(voiceOver, std::string(*bundle->Read(*entry)), error);
            ASSERT_NE(clip, nullptr) << voiceOver << ": " << error;
            EXPECT_EQ(clip->Name(), voiceOver);
            // Spoken length varies by language, so a wide band is allowed: for 4 seconds in
            // English, 2 to 12 seconds pass. Clips outside it point to a cut-off or mixed-up
            // recording.
            EXPECT_GE(clip->Length(), englishLength * 0.5f) << voiceOver;
            EXPECT_LE(clip->Length(), englishLength * 3.0f) << voiceOver;
        }
    }
}

TEST_F(LanguageContentTest, EveryLanguageHasFontsForItsLettersAndItsUnits) {
    // The names of the ten default fonts, matching the ten getters asked below.
    const std::set<std::string> latinDefaults = {
        FontUpdater::MikadoBold,   FontUpdater::MikadoMedium,          FontUpdater::MikadoRegular,
        FontUpdater::NunitoBlack,  FontUpdater::NunitoBlackItalic,     FontUpdater::NunitoBold,
        FontUpdater::NunitoExtraBold, FontUpdater::NunitoExtraBoldItalic, FontUpdater::NunitoRegular,
        FontUpdater::NunitoSemiBold};
    for (DinoLanguages language : AllLanguages()) {
        SCOPED_TRACE(ToString(language));
        // The current language is set as well as loaded, because the check for metric units at the
        // end of the loop goes by it.
        LanguageManager::SetCurrentLanguage(language);
        LanguageManager::UpdateUIContent(language);
        FontUpdater::UpdateLanguageFonts(language);
        bool ownLetters = false;
        // Whether a language needs its own fonts is read from its UI texts and not from a fixed
        // list. One text with such a letter is enough.
        for (const auto& [key, entry] : UITable(language)) ownLetters = ownLetters || NeedsOwnGlyphs(entry.Text);

        for (const auto& font : {FontUpdater::CurrentSelectedLanguageFontMikadoBold(),
                                 FontUpdater::CurrentSelectedLanguageFontMikadoMedium(),
                                 FontUpdater::CurrentSelectedLanguageFontMikadoRegular(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoBlack(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoBlackItalic(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoBold(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoExtraBold(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoExtraBoldItalic(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoRegular(),
                                 FontUpdater::CurrentSelectedLanguageFontNunitoSemiBold()}) {
            ASSERT_NE(font, nullptr);
            // Languages written in Latin letters may keep the defaults, so only the null check
            // applies to them. For the others none of the ten styles may fall back to a default.
            if (ownLetters) {
                EXPECT_FALSE(latinDefaults.count(font->Name())) << font->Name() << " draws Latin letters only";
            }
        }
        // English is the one language that does not use metric units.
        EXPECT_EQ(LanguageManager::IsCurrLanguageUsesMetric(), language != DinoLanguages::English);
    }
}

}  // namespace
