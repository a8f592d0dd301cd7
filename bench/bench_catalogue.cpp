#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiQuery.h"
#include "tests/support/AppFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The app booted headless on its real content and taken, as a family would go, from the
// splash through the set-up and the home screen into the catalogue.
class CatalogueScreen : public testing_support::AppFixture {
public:
    bool Open(std::string& error) {
        SetUp();
        Boot();
        // An earlier run found the globe, so the set-up leads to the home screen.
        engine::Prefs::SetInt("DinoOldOrNewGlobe", 2);
        engine::Prefs::Save();
        Launch();
        if (!WaitFor("ParentalDino1", error)) return false;
        for (auto [finger, name] : {std::pair{0, "ParentalDino1"}, std::pair{1, "ParentalDino4"}}) {
            engine::TappableResult target = engine::UiQuery::FindTappable(name);
            if (!target.reachable) return Fail(std::string("cannot reach ") + name, error);
            engine::Input::Press(finger, target.centre);
        }
        StepSeconds(3.5);
        engine::Input::Release(0);
        engine::Input::Release(1);
        for (const char* name :
             {"LanguageDoneButton", "GuestButton", "SkipLoginButton", "GradeDoneButton", "CatalogueItem"}) {
            if (!WaitFor(name, error) || !Tap(name, error)) return false;
        }
        if (!WaitUntilLoaded("DinoCatalogue", error)) return false;
        StepSeconds(4);
        return true;
    }

    void Close() { TearDown(); }

private:
    void TestBody() override {}

    static bool Fail(std::string reason, std::string& error) {
        error = std::move(reason);
        return false;
    }

    bool WaitFor(const std::string& name, std::string& error) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (engine::UiQuery::FindTappable(name).reachable) return true;
            StepFrames(1);
        }
        return Fail("no " + name + " to tap", error);
    }

    bool WaitUntilLoaded(const std::string& scene, std::string& error) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (engine::SceneManager::IsLoaded(scene)) return true;
            StepFrames(1);
        }
        return Fail("scene " + scene + " never loaded", error);
    }

    // Pressed at its centre in one frame, released in the next, as the driver taps.
    bool Tap(const std::string& name, std::string& error) {
        engine::TappableResult target = engine::UiQuery::FindTappable(name);
        if (target.count != 1 || !target.reachable) return Fail("cannot tap " + name, error);
        engine::Input::Press(0, target.centre);
        StepFrames(1);
        engine::Input::Release(0);
        StepFrames(1);
        return true;
    }
};

// One frame of the catalogue screen with nothing moving: the grid of tiles shown, no touch.
void BM_CatalogueFrame(benchmark::State& state) {
    for (auto _ : state) engine::Application::StepFrame();
    state.SetItemsProcessed(state.iterations());
}

// The same with a finger resting on the title banner: every frame hit-tests the screen.
void BM_CatalogueFrameTouched(benchmark::State& state) {
    std::vector<engine::GameObject*> banner = engine::UiQuery::FindVisible("TitleBanner");
    if (banner.size() != 1) {
        state.SkipWithError("no title banner");
        return;
    }
    engine::Input::Press(0, banner.front()->GetRectTransform()->ScreenRect().Center());
    engine::Application::StepFrame();
    for (auto _ : state) engine::Application::StepFrame();
    state.SetItemsProcessed(state.iterations());
    engine::Input::Release(0);
    engine::Application::StepFrame();
}

}  // namespace

BENCHMARK(BM_CatalogueFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueFrameTouched)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CatalogueScreen screen;
    std::string error;
    if (!screen.Open(error)) {
        std::fprintf(stderr, "bench_catalogue: %s\n", error.c_str());
        screen.Close();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screen.Close();
    return 0;
}
