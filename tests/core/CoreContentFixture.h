/*
 * Lets a test write its own JSON tables, fonts and clips into a folder below the data folder and
 * then boot the app against them. UseOwnContent picks the folder and points the settings at it,
 * WriteResource fills it, and BootRun starts a run with the captured output emptied. The shared
 * language content mixes complete entries with missing, empty and malformed ones, so that
 * fallbacks can be tested.
 */
#pragma once

#include "core/DinoDataHandler.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Prefs.h"
#include "tests/support/AppFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A booted headless app whose configuration, tables and fonts start afresh. With
// UseOwnContent the resources come from a folder the test fills, not from content/.
class CoreContentFixture : public testing_support::AppFixture {
protected:
    // A new run of the same install: stored preferences stay, the services start afresh.
    void BootRun() {
        // Saving comes before Boot so that preference changes made in the ending run are stored
        // when the next one starts.
        engine::Prefs::Save();
        Boot();
        // Cleared last, so that a test sees nothing the boot itself logged.
        ClearCaptured();
    }

    void UseOwnContent() {
        // Call this before WriteResource: until m_contentDir is set, the path built there would be
        // relative to the working directory. It changes the setting only and does not boot.
        m_contentDir = dataDir / "own-content";
        std::filesystem::create_directories(m_contentDir / "resources");
        settings.contentRoot = m_contentDir;
    }

    void WriteResource(const std::string& a_strFile, const std::string& a_strText) {
        std::filesystem::path path = m_contentDir / "resources" / a_strFile;
        // File names may carry subfolders, and an output stream does not create them.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when the
        // method returns.
        std::ofstream(path, std::ios::binary) << a_strText;
    }

    // A small set of tables, lists, fonts and clips the localization tests share.
    void WriteLanguageContent() {
        UseOwnContent();
        // English is the fullest table: "only_english" has no Korean entry, "empty_in_korean" has
        // an empty one there, and "no_text" lacks its Text member.
        WriteResource("LanguageUIContent/English/UIContent.json",
                      R"({"hello_text":{"Text":"Hello"},"only_english":{"Text":"Only English"},)"
                      R"("empty_in_korean":{"Text":"Not empty"},"Label":{"Text":"Label text"},"no_text":{}})");
        WriteResource("LanguageUIContent/Korean/UIContent.json",
                      R"({"hello_text":{"Text":"Annyeong"},"empty_in_korean":{"Text":""},"Label":{"Text":"Label KR"}})");
        WriteResource("LanguageUIContent/Japanese/UIContent.json", R"({"hello_text":{"Text":"Konnichiwa"}})");
        // Cut off after the colon, so the Danish file exists but cannot be parsed.
        WriteResource("LanguageUIContent/Danish/UIContent.json", "{\"hello_text\": ");
        WriteResource("LanguageUIContent/English/DinoAdventuresContent.json",
                      R"({"story_line":"Once upon a time","empty_in_korean":"English story","not_text":5})");
        // "dinonorth_1" belongs to both records and "dinonorth_2" to Tops alone, which gives a
        // marker with two models and one with a single model.
        WriteResource("LanguageUIContent/English/DinoModelHash.json",
                      R"({"Rex":{"Title":"Rex","Markers":["dinonorth_1"]},)"
                      R"("Tops":{"Title":"Tops","Markers":["dinonorth_2","dinonorth_1"]}})");
        WriteResource("DinoLanguageItems.json",
                      R"({"languageSelectionItems":[{"dinoLanguage":0,"useMetric":false},)"
                      R"({"dinoLanguage":1,"useMetric":true},{"dinoLanguage":2,"useMetric":true}]})");
        // The first row names one font that has no file and one that exists only as a text file.
        // The second row fills a single font and leaves the others out.
        WriteResource("DinoFontMappingData.json",
                      R"({"AllFontsMap":[{"Langauge":1,"NunitoBold":"KR-Bold SDF","MikadoBold":"KR-Mikado SDF",)"
                      R"("NunitoRegular":"Missing Font SDF","NunitoBlack":"NotAFont"},)"
                      R"({"Langauge":2,"NunitoBold":"JP-Bold SDF"}]})");
        for (const char* font : {"Rondel Fonts - MikadoBold SDF", "Rondel Fonts - MikadoMedium SDF",
                                 "Rondel Fonts - MikadoRegular SDF", "Nunito-Black SDF", "Nunito-BlackItalic SDF",
                                 "Nunito-Bold SDF", "Nunito-ExtraBold SDF", "Nunito-ExtraBoldItalic SDF",
                                 "Nunito-Regular SDF", "Nunito-SemiBold SDF", "KR-Bold SDF", "KR-Mikado SDF",
                                 "JP-Bold SDF"}) {
            WriteResource(std::string(font) + ".font.json", std::string("{\"name\": \"") + font + "\"}");
        }
        WriteResource("NotAFont.txt", "plain text");
        WriteResource("aud_main_home.clip.json", R"({"length": 2.5})");
        WriteResource("StoryAudioClips/story_vo.clip.json", R"({"length": 1.0})");
    }

    std::vector<std::string> Lines(engine::LogLevel a_eLevel) const {
        std::vector<std::string> lines;
        for (const auto& line : logLines) {
            if (line.level == a_eLevel) lines.push_back(line.text);
        }
        return lines;
    }

private:
    std::filesystem::path m_contentDir;
};
