/*
 * Checks that the content on disk matches the code that reads it: templates, scenes and dinosaur
 * pictures are loaded through the engine's own loaders and checked one by one. The fixture points
 * the engine at the content folder, registers the engine and app types, and collects warnings and
 * errors in a log that the template and scene tests turn into failures. ContentFiles supplies the
 * file lists and fails on an empty one, which the last test proves with a folder of its own.
 * Within a file list, the log is cleared before each load, so a message is reported under the file
 * that caused it.
 */
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TextAsset.h"
#include "engine/storage/Paths.h"
#include "engine/text/AsciiText.h"
#include "root/AppRoot.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The size check must come first: for a text shorter than the suffix the unsigned subtraction
// would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The files under a content folder with the suffix, relative and sorted. A missing folder or
// one without such files fails: checks over no files would pass for nothing.
void ContentFiles(const fs::path& folder, const std::string& suffix, std::vector<std::string>& files) {
    files.clear();
    std::error_code ec;
    ASSERT_TRUE(fs::is_directory(folder, ec)) << "no content folder " << folder;
    // The error_code overloads keep a failing folder from throwing. An error ends the loop early
    // and is reported after it, so a partial list does not pass as a full one.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string relative = it->path().lexically_relative(folder).generic_string();
        if (it->is_regular_file(ec) && EndsWith(relative, suffix)) files.push_back(relative);
    }
    ASSERT_FALSE(ec) << folder << ": " << ec.message();
    ASSERT_FALSE(files.empty()) << "no " << suffix << " files under " << folder;
    // Directory iteration has no fixed order; sorting makes runs report files in the same order.
    std::sort(files.begin(), files.end());
}

// Every template and scene of the built-in content builds with the types the code
// registers, so names in code and content cannot drift apart.
class ContentFixture : public ::testing::Test {
protected:
    // Types are registered on a cleared registry, so leftovers of an earlier test cannot make a
    // missing registration look present. The sink comes last and therefore collects nothing from
    // the setup itself.
    void SetUp() override {
        StaticResets::ResetAll();
        Paths::SetContentRoot(DINOGLOBE_CONTENT_DIR);
        TypeRegistry::Instance().Clear();
        RegisterEngineTypes(TypeRegistry::Instance());
        AppRoot::RegisterAppTypes(TypeRegistry::Instance());
        m_sink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error || level == LogLevel::Warning) m_log.push_back(text);
        });
    }
    void TearDown() override {
        Debug::RemoveSink(m_sink);
        TypeRegistry::Instance().Clear();
        StaticResets::ResetAll();
    }

    std::vector<std::string> m_log;
    int m_sink = 0;
};

TEST_F(ContentFixture, EveryTemplateBuilds) {
    const fs::path resources = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
    const std::string suffix = ".template.json";
    std::vector<std::string> files;
    // A fatal failure inside a helper only returns from that helper. This wrapper stops the test
    // too, instead of looping over an incomplete list.
    ASSERT_NO_FATAL_FAILURE(ContentFiles(resources, suffix, files));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        m_log.clear();
        // Resources are loaded by path without the suffix: "ui/Popup.template.json" is asked for
        // as "ui/Popup".
        std::string path = file.substr(0, file.size() - suffix.size());
        auto asset = Resources::Load<TemplateAsset>(path);
        ASSERT_NE(asset, nullptr) << (m_log.empty() ? "not loadable" : m_log[0]);
        for (const std::string& error : TemplateBuilder::CheckTemplate(*asset)) ADD_FAILURE() << error;
        // A template that builds but logs a warning still fails here. Failures are added rather
        // than asserted, so one run lists the problems of all loadable templates.
        for (const std::string& line : m_log) ADD_FAILURE() << line;
    }
}

TEST_F(ContentFixture, EverySceneBuilds) {
    const fs::path scenes = fs::path(DINOGLOBE_CONTENT_DIR) / "scenes";
    std::vector<std::string> files;
    ASSERT_NO_FATAL_FAILURE(ContentFiles(scenes, ".scene.json", files));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        m_log.clear();
        std::ifstream in(scenes / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // With exceptions switched off, malformed text gives a discarded value, which the next
        // line reports with the file's name.
        Json document = Json::parse(text.str(), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << "content/scenes/" << file << ": malformed JSON";
        for (const std::string& error : TemplateBuilder::CheckScene(document, "content/scenes/" + file)) {
            ADD_FAILURE() << error;
        }
        for (const std::string& line : m_log) ADD_FAILURE() << line;
    }
}

// The catalogue shows a dinosaur's picture under its lower-case key; the sprite of its key
// declares the size the picture is drawn at.
TEST_F(ContentFixture, EveryDinosaurHasItsPictureAtTheDeclaredSize) {
    auto table = Resources::Load<TextAsset>("LanguageUIContent/English/DinoModelHash");
    ASSERT_NE(table, nullptr);
    const Json dinosaurs = Json::parse(table->Text(), nullptr, false);
    ASSERT_TRUE(dinosaurs.is_object() && !dinosaurs.empty()) << "no dinosaur table";
    for (const auto& [name, dinosaur] : dinosaurs.items()) {
        SCOPED_TRACE(name);
        const std::string key = dinosaur.value("ModelKey", "");
        // The sprite is looked up by the key as written in the table, the picture by its
        // lower-case form, so both names have to exist on a case-sensitive file system.
        auto sprite = Resources::Load<Sprite>(key);
        ASSERT_NE(sprite, nullptr);
        std::string file = key;
        std::transform(file.begin(), file.end(), file.begin(), AsciiLower);
        Texture2D picture;
        ASSERT_TRUE(picture.LoadFromFile(fs::path(DINOGLOBE_CONTENT_DIR) / "resources" / (file + ".png")));
        EXPECT_EQ(picture.Width(), sprite->Size().x);
        EXPECT_EQ(picture.Height(), sprite->Size().y);
        std::set<std::uint32_t> colours;
        // Pixels are four bytes each and alpha is left out of the colour: bytes 16, 32, 48 become
        // 0x102030. Counting stops at 64 distinct colours, which is enough to pass and spares
        // scanning the rest of a large picture.
        for (size_t i = 0; i + 3 < picture.Pixels().size() && colours.size() < 64; i += 4) {
            const auto* p = &picture.Pixels()[i];
            colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
        EXPECT_EQ(colours.size(), 64u) << "a flat picture, not a drawing";
    }
}

// A missing content folder, or one without the files looked for, fails the checks.
std::vector<std::string> g_listed;
// Kept outside the test because the statement given to EXPECT_FATAL_FAILURE cannot use local
// variables of the enclosing test.
fs::path g_folder;
void ListTemplates() { ContentFiles(g_folder, ".template.json", g_listed); }

TEST(ContentFiles, MissingOrEmptyFolderFails) {
    g_folder = "/no/such/dinoglobe/content";
    EXPECT_FATAL_FAILURE(ListTemplates(), "no content folder \"/no/such/dinoglobe/content\"");
    g_folder = fs::temp_directory_path() / ("dinoglobe-empty-content-" + std::to_string(getpid()));
    fs::create_directories(g_folder / "resources");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // folder is listed. Its different suffix makes the folder non-empty yet without a match.
    std::ofstream(g_folder / "resources" / "Popup.sprite.json") << "{}";
    EXPECT_FATAL_FAILURE(ListTemplates(), "no .template.json files under");
    std::ofstream(g_folder / "resources" / "Popup.template.json") << "{}";
    ListTemplates();
    EXPECT_EQ(g_listed, std::vector<std::string>{"resources/Popup.template.json"});
    fs::remove_all(g_folder);
}

}  // namespace
