// The app's tables loaded through its own code, each beside a bare parse of the same bytes
// ("<table>/app" and "<table>/bare"), and the start-up's whole table loading beside a bare
// parse of every file and stored record it reads. Resource files are served from memory,
// so reading the disk is no part of either figure.

#include "core/DinoDataHandler.h"
#include "core/DinosCatalogueData.h"
#include "core/FontMappingData.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/GameConfigData.h"
#include "core/LanguageItems.h"
#include "core/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "engine/storage/Prefs.h"
#include "globe/DinoTextToHash.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Zentor::Dino;

const fs::path kContent = DINOGLOBE_CONTENT_DIR;

// Binary mode keeps the bytes as they are on disk, so sizes and parses match the file. A file that
// cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every text resource of the built-in folder, from memory; it notes which files were read.
class MemoryResources : public engine::ResourceProvider {
public:
    // All disk reading for the provider happens here, before any timing. Keys are paths relative
    // to the resources folder, with forward slashes and the extension kept, such as
    // "LanguageUIContent/English/UIContent.json".
    MemoryResources() {
        const fs::path root = kContent / "resources";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".json" && extension != ".txt")) continue;
            m_files[entry.path().lexically_relative(root).generic_string()] = ReadFile(entry.path());
        }
    }

    // Copies the bytes out and notes the name. A miss returns false, leaves a_bytes untouched and
    // is not noted, so the set holds just the files that were really served.
    bool Read(const std::string& a_file, std::string& a_bytes) override {
        auto it = m_files.find(a_file);
        if (it == m_files.end()) return false;
        a_bytes = it->second;
        read.insert(a_file);
        return true;
    }
    std::vector<std::string> Files() override {
        std::vector<std::string> files;
        for (const auto& [file, bytes] : m_files) files.push_back(file);
        return files;
    }
    std::string Describe(const std::string& a_file) override { return "memory: " + a_file; }

    // Throws std::out_of_range for a name that was not loaded. The reference stays good as long as
    // the provider lives, because the map is not changed after construction; the bare benchmarks
    // keep pointers to these strings.
    const std::string& Bytes(const std::string& a_file) const { return m_files.at(a_file); }

    // Being a set, it lists a file once however often it is read, so the bare side parses it once.
    // PrepareLaunch clears it before the launch it wants to record.
    std::set<std::string> read;

private:
    std::map<std::string, std::string> m_files;
};

std::shared_ptr<MemoryResources> g_resources;
engine::PlatformSettings g_settings;

// A new run: the stored preferences stay; the tables and the resource cache start afresh.
void ResetTables() {
    // The order matters: preferences are written out before the boot, and the provider is added
    // after it, as main does for the first boot. Both g_settings and g_resources must be filled
    // before this is called.
    engine::Prefs::Save();
    engine::Platform::Boot(g_settings);
    engine::Resources::AddProvider(g_resources);
}

// One iteration parses each text once, so the byte rate is taken over the sum of their sizes. The
// texts are borrowed, and a text that is not valid JSON makes the parse throw.
void BareParse(benchmark::State& a_state, const std::vector<const std::string*>& a_texts) {
    int64_t bytes = 0;
    for (const std::string* text : a_texts) bytes += static_cast<int64_t>(text->size());
    for (auto _ : a_state) {
        for (const std::string* text : a_texts) benchmark::DoNotOptimize(nlohmann::json::parse(*text));
    }
    a_state.SetBytesProcessed(a_state.iterations() * bytes);
}

// Only registers; the loads run later, inside RunSpecifiedBenchmarks. The pointers in a_texts and
// whatever a_load captured by reference must therefore live until then. Nothing is reset between
// iterations, so a_load repeats over the state its last call left. With no texts there is neither
// a byte rate nor a "/bare" twin.
void Register(const std::string& a_name, std::function<void()> a_load, std::vector<const std::string*> a_texts) {
    int64_t bytes = 0;
    for (const std::string* text : a_texts) bytes += static_cast<int64_t>(text->size());
    benchmark::RegisterBenchmark((a_name + "/app").c_str(),
                                 [a_load, bytes](benchmark::State& a_state) {
                                     for (auto _ : a_state) a_load();
                                     if (bytes > 0) a_state.SetBytesProcessed(a_state.iterations() * bytes);
                                 })
        ->Unit(benchmark::kMicrosecond);
    if (a_texts.empty()) return;
    benchmark::RegisterBenchmark((a_name + "/bare").c_str(),
                                 [a_texts](benchmark::State& a_state) { BareParse(a_state, a_texts); })
        ->Unit(benchmark::kMicrosecond);
}

// A second launch in `a_eLanguage`: the configuration and the catalogue were stored by the
// first. Gives every stored record and file the start-up reads, for the bare side.
std::vector<std::string> PrepareLaunch(DinoLanguages a_eLanguage) {
    // Two launches in a row: the first stores the configuration with the wanted language, the
    // second starts from that record and is the one whose reads are noted.
    ResetTables();
    GameConfig::GameConfigData();
    GameConfig::GameConfigData()->CurrentLanguage = a_eLanguage;
    GameConfig::GameConfigData()->SaveGameConfigData();
    ResetTables();
    // Cleared after the reset and just before the configuration is used, so reads of the first
    // launch do not count.
    g_resources->read.clear();
    GameConfig::GameConfigData();
    // The two stored records come first, the configuration at index 0 and the catalogue at index
    // 1. main picks them by those indexes, so files may only be added after them.
    std::vector<std::string> texts = {engine::Prefs::GetString(GameConfigData::PrefKey, ""),
                                      engine::Prefs::GetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY, "")};
    for (const std::string& file : g_resources->read) texts.push_back(g_resources->Bytes(file));
    return texts;
}

// The configuration record, the language list, the texts, stories and dinosaurs, the font
// mapping and the fonts, as GameConfig's first use loads them.
void RegisterStartUp(const std::string& a_name, DinoLanguages a_eLanguage) {
    // Static, because the bare benchmark keeps pointers to these strings until it runs. Adding the
    // German entry does not move the English one, since map nodes stay in place; each name must be
    // registered once, or the earlier strings would be replaced.
    static std::map<std::string, std::vector<std::string>> texts;
    texts[a_name] = PrepareLaunch(a_eLanguage);
    std::vector<const std::string*> bare;
    for (const std::string& text : texts[a_name]) bare.push_back(&text);
    benchmark::RegisterBenchmark((a_name + "/app").c_str(),
                                 [a_eLanguage](benchmark::State& a_state) {
                                     // Repeated here because later registrations have stored
                                     // another language by the time this runs: without it
                                     // StartUp_German would start from the English record that
                                     // main's last PrepareLaunch left.
                                     PrepareLaunch(a_eLanguage);
                                     for (auto _ : a_state) {
                                         a_state.PauseTiming();
                                         // Each iteration needs a fresh reset, or the call below
                                         // would find the configuration already loaded. The pause
                                         // keeps the save and boot out of the figure.
                                         ResetTables();
                                         a_state.ResumeTiming();
                                         GameConfig::GameConfigData();
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((a_name + "/bare").c_str(),
                                 [bare](benchmark::State& a_state) { BareParse(a_state, bare); })
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Checked before the data folder is made, so a mistyped option leaves nothing behind.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const fs::path data = fs::temp_directory_path() / ("dinoglobe-bench-tables-" + std::to_string(::getpid()));
    fs::create_directories(data);
    // The folder is set before the first boot, and the process id in its name keeps runs at the
    // same time apart.
    g_settings.persistentDataPath = data;
    engine::Platform::Boot(g_settings);
    g_resources = std::make_shared<MemoryResources>();
    engine::Resources::AddProvider(g_resources);

    RegisterStartUp("StartUp_English", DinoLanguages::English);
    RegisterStartUp("StartUp_German", DinoLanguages::German);

    // The tables one by one, after an English start-up.
    static const std::vector<std::string> stored = PrepareLaunch(DinoLanguages::English);
    // These are references into the provider's map, not copies; g_resources keeps them alive
    // through the run.
    const std::string& englishUI = g_resources->Bytes("LanguageUIContent/English/UIContent.json");
    const std::string& germanUI = g_resources->Bytes("LanguageUIContent/German/UIContent.json");
    const std::string& englishDinos = g_resources->Bytes("LanguageUIContent/English/DinoModelHash.json");
    const std::string& languageList = g_resources->Bytes("DinoLanguageItems.json");
    const std::string& fontMapping = g_resources->Bytes("DinoFontMappingData.json");
    // What a German sync hands over from its bundle.
    static const std::string germanStories = ReadFile(kContent / "bundles/German/DinoAdventuresContent.json");
    static const std::string germanDinos = ReadFile(kContent / "bundles/German/DinoModelHash.json");
    // Built once, outside the timed loads, so wrapping the text in an asset is not part of the
    // sync's cost.
    auto germanStoriesAsset = std::make_shared<engine::TextAsset>(germanStories);
    auto germanDinosAsset = std::make_shared<engine::TextAsset>(germanDinos);

    Register("UIContent_English", [] { LanguageManager::UpdateUIContent(DinoLanguages::English); }, {&englishUI});
    Register("UIContent_German", [] { LanguageManager::UpdateUIContent(DinoLanguages::German); }, {&germanUI});
    // English hands over no asset, and its bare side is the built-in dinosaur file. German below
    // hands over two bundle texts in one iteration, so its bare side parses both.
    Register("Sync_English", [] { LanguageManager::UpdateDinoModelHashData(DinoLanguages::English, nullptr); },
             {&englishDinos});
    Register("Sync_German",
             [germanStoriesAsset, germanDinosAsset] {
                 LanguageManager::UpdateAdventureTextData(DinoLanguages::German, germanStoriesAsset);
                 LanguageManager::UpdateDinoModelHashData(DinoLanguages::German, germanDinosAsset);
             },
             {&germanStories, &germanDinos});
    Register("GameConfig", [] { benchmark::DoNotOptimize(GameConfigData::LoadGameConfigData()); }, {&stored[0]});
    Register("CatalogueRecord",
             [] {
                 // A new record for each iteration, so no parse starts from one already filled.
                 // `stored` is static, which is why the lambda uses it without a capture.
                 DinosCatalogueData record;
                 benchmark::DoNotOptimize(DinosCatalogueData::FromText(stored[1], record));
             },
             {&stored[1]});
    Register("DinoLanguageItems",
             [&languageList] {
                 std::string error;
                 benchmark::DoNotOptimize(LanguageItems::FromResource("DinoLanguageItems", languageList, error));
             },
             {&languageList});
    Register("DinoFontMappingData",
             [&fontMapping] {
                 std::string error;
                 benchmark::DoNotOptimize(FontMappingData::FromResource("DinoFontMappingData", fontMapping, error));
             },
             {&fontMapping});

    // Lines of "name::MarkerID::number", not JSON: there is no bare parse to set beside it.
    engine::World::BeginBuild();
    auto* markers = engine::GameObject::Create("DinoTextToHash")->AddComponent<DinoTextToHash>();
    engine::World::EndBuild();
    // Loaded once before the run, through the memory provider, so the benchmark times the
    // conversion and not the load.
    markers->m_txtMarkerDataTextFile =
        engine::Resources::Load<engine::TextAsset>(DinoTextToHash::MARKER_DATA_FILE_NAME);
    Register("DinoMarkerHash", [markers] { markers->RequestToConvertMarkerDataFromFile(); }, {});

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removed only after the run, because ResetTables saves preferences while the benchmarks are
    // going.
    fs::remove_all(data);
    return 0;
}
