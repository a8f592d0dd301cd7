/*
 * Times one Application::StepFrame over a scene of scripted objects and a canvas of widgets.
 * BM_StepFrame passes its two arguments to BuildScene, which resets the engine's static state,
 * builds the scene and steps one frame, so the one-off work of a first frame stays out of the
 * measured loop. The scene is held by the engine and not by the benchmark, so a second reset
 * follows the loop.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticResets.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {

// A typical scripted object: a little work each frame and a routine that wakes now and then.
class Spinner : public engine::Component {
public:
    void Start() override { StartCoroutine(Blink()); }
    void Update() override {
        GetTransform()->Rotate(engine::Vector3{0, 1, 0}, 2.0f);
    }

private:
    engine::Routine Blink() {
        while (true) {
            co_await engine::WaitForSeconds(0.5);
            ++m_blinks;
        }
    }
    int m_blinks = 0;
};

void BuildScene(int objects, int widgets) {
    engine::StaticResets::ResetAll();
    for (int i = 0; i < objects; ++i) {
        auto* o = engine::GameObject::Create("Object" + std::to_string(i));
        o->AddComponent<Spinner>();
    }
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<engine::Canvas>();
    for (int i = 0; i < widgets; ++i) {
        auto* w = engine::GameObject::Create("Widget" + std::to_string(i), canvasObject->GetTransform(), true);
        // Twenty widgets to a row, 100 apart across and 80 apart down: widget 45 has column 5 and
        // row 2, so it sits at (500, 160).
        w->GetRectTransform()->SetAnchoredPosition({static_cast<float>(i % 20) * 100, static_cast<float>(i / 20) * 80});
        w->AddComponent<engine::Image>();
        if (i % 2 == 0) w->AddComponent<engine::Button>();
        auto* label = engine::GameObject::Create("Label", w->GetTransform(), true);
        label->AddComponent<engine::Text>()->SetText("Label " + std::to_string(i));
    }
    engine::Application::StepFrame();
}

void BM_StepFrame(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) engine::Application::StepFrame();
    state.SetItemsProcessed(state.iterations());
    engine::StaticResets::ResetAll();
}

}  // namespace

// These arguments make 2402 objects: 2000 spinners, the event system, the canvas, 200 widgets and
// their 200 labels.
BENCHMARK(BM_StepFrame)->Args({2000, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
