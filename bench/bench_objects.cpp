#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The object model's bulk costs: each should grow in step with the number of objects.
namespace {

using namespace engine;

// An item of a long list: it waits on a routine the whole time and listens to an event.
class Item : public Component {
public:
    void Awake() override { StartCoroutine(Idle()); }
    void OnRaised(int value) { m_last = value; }

private:
    Routine Idle() {
        while (true) co_await WaitForSeconds(3600);
    }
    int m_last = 0;
};

std::vector<GameObject*> MakeItems(int count, Transform* parent) {
    std::vector<GameObject*> items;
    items.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("Item" + std::to_string(i), parent);
        o->AddComponent<Item>();
        items.push_back(o);
    }
    return items;
}

// Clearing a list: every item destroyed on its own, then the frame that sweeps them.
void BM_DestroyItemsWithRoutines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StaticResets::ResetAll();
        GameObject* list = GameObject::Create("List");
        std::vector<GameObject*> items = MakeItems(static_cast<int>(state.range(0)), list->GetTransform());
        Application::StepFrame();
        state.ResumeTiming();
        for (GameObject* item : items) Destroy(item);
        Application::StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StaticResets::ResetAll();
}

// Unloading a scene whose objects are all roots.
void BM_UnloadScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StaticResets::ResetAll();
        Scene* scene = World::CreateScene("Bulk");
        World::SetActiveScene(scene);
        MakeItems(static_cast<int>(state.range(0)), nullptr);
        Application::StepFrame();
        state.ResumeTiming();
        SceneManager::UnloadSceneAsync("Bulk");
        Application::StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StaticResets::ResetAll();
}

// The owner of the benchmark's event; nothing raises it.
class EventSource;

// Every owner of one event unsubscribing.
void BM_UnsubscribeOwners(benchmark::State& state) {
    StaticResets::ResetAll();
    std::vector<Item*> owners;
    for (GameObject* o : MakeItems(static_cast<int>(state.range(0)), nullptr)) {
        owners.push_back(o->GetComponent<Item>());
    }
    for (auto _ : state) {
        state.PauseTiming();
        Event<EventSource, int> event;
        for (Item* owner : owners) event.Subscribe(owner, &Item::OnRaised);
        state.ResumeTiming();
        for (Item* owner : owners) event.Unsubscribe(owner, &Item::OnRaised);
        benchmark::DoNotOptimize(event.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StaticResets::ResetAll();
}

// The draw order of a canvas holding a long list of images.
void BM_DrawOrder(benchmark::State& state) {
    StaticResets::ResetAll();
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject::Create("Widget" + std::to_string(i), canvas->GetTransform(), true)->AddComponent<Image>();
    }
    Application::StepFrame();
    for (auto _ : state) benchmark::DoNotOptimize(Graphic::DrawOrder());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StaticResets::ResetAll();
}

}  // namespace

BENCHMARK(BM_DestroyItemsWithRoutines)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnsubscribeOwners)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOrder)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
