#include "engine/core/StaticResets.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A store of `keys` keys of every type in a folder of its own, saved once.
class Store {
public:
    explicit Store(std::int64_t keys) {
        m_dir = fs::temp_directory_path() / ("dinoglobe-bench-prefs-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::StaticResets::ResetAll();
        engine::Paths::SetPersistentDataPath(m_dir);
        for (std::int64_t i = 0; i < keys; ++i) {
            const std::string key = "key_" + std::to_string(i);
            switch (i % 3) {
                case 0:
                    engine::Prefs::SetInt(key, static_cast<std::int32_t>(i));
                    break;
                case 1:
                    engine::Prefs::SetFloat(key, static_cast<float>(i) / 7.0f);
                    break;
                default:
                    engine::Prefs::SetString(key, "value of " + key);
                    break;
            }
        }
        engine::Prefs::Save();
    }
    ~Store() {
        engine::StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

private:
    fs::path m_dir;
};

// The end of a frame that changed one key.
void BM_PrefsSaveOneChange(benchmark::State& state) {
    Store store(state.range(0));
    std::int32_t counter = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt("key_0", ++counter);
        benchmark::DoNotOptimize(engine::Prefs::Save());
    }
}

// The save at quit of a launch that changed nothing.
void BM_PrefsSaveUnchanged(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::Save());
}

void BM_PrefsLoad(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state) engine::Prefs::Load();
}

// A set of a long value with no transcript attached (nobody listens).
void BM_PrefsSetUnheard(benchmark::State& state) {
    Store store(0);
    const std::string values[2] = {std::string(2000, 'a'), std::string(2000, 'b')};
    std::size_t i = 0;
    for (auto _ : state) engine::Prefs::SetString("dino_catalogue_data", values[++i % 2]);
}

}  // namespace

BENCHMARK(BM_PrefsSaveOneChange)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefsSaveUnchanged)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsLoad)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefsSetUnheard);
BENCHMARK_MAIN();
