// Destroying many objects in one frame: N objects under one parent, and N instances of a 50-object
// template. Each costs the destroy calls and the frame that carries them out; the cost per item should
// not grow with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {

// A part that updates and keeps a routine, as actors and widgets do.
struct Part : engine::Behaviour {
    int frames = 0;
    void Start() override {
        StartCoroutine([]() -> engine::Routine {
            for (;;) co_await engine::WaitSeconds(30);
        }());
    }
    void Update() override { ++frames; }
};
const bool kPartRegistered = engine::ComponentRegistry::Register<Part>("BenchPart");

void BM_DestroyObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = engine::SceneObject::Create("Parent");
        std::vector<engine::SceneObject*> objects;
        for (int i = 0; i < n; ++i) {
            objects.push_back(engine::SceneObject::Create("Part" + std::to_string(i), parent));
            objects.back()->AddComponent<Part>();
        }
        engine::Engine::Frame();  // every Start runs
        state.ResumeTiming();
        for (auto* o : objects) engine::SceneObject::Destroy(o);
        engine::Engine::Frame();
        state.PauseTiming();
        engine::SceneObject::Destroy(parent);
        engine::Engine::Frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

// 50 objects, one part on each: a root, 7 children, 6 grandchildren under each.
nlohmann::json FiftyObjectTree() {
    auto node = [](const std::string& name) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "BenchPart"}}}}};
    };
    nlohmann::json root = node("Unit");
    root["children"] = nlohmann::json::array();
    for (int c = 0; c < 7; ++c) {
        auto child = node("Limb" + std::to_string(c));
        child["children"] = nlohmann::json::array();
        for (int g = 0; g < 6; ++g) child["children"].push_back(node("Bone" + std::to_string(g)));
        root["children"].push_back(child);
    }
    return root;
}

void BM_DestroyTemplateInstances(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    engine::Templates::Register("Bench/unit", FiftyObjectTree());
    auto tpl = engine::Templates::Load("Bench/unit");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::SceneObject*> units;
        for (int i = 0; i < n; ++i) units.push_back(engine::Instantiate(tpl));
        engine::Engine::Frame();
        state.ResumeTiming();
        for (auto* u : units) engine::SceneObject::Destroy(u);
        engine::Engine::Frame();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DestroyTemplateInstances)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3);

const bool kRatios_Destroy =
    bench::AddRatio({"destroy objects per item, 10,000 against 1,000", "BM_DestroyObjects/10000", 10000,
                     "BM_DestroyObjects/1000", 1000, 2.0}) &&
    bench::AddRatio({"destroy template instances per item, 10,000 against 1,000",
                     "BM_DestroyTemplateInstances/10000", 10000, "BM_DestroyTemplateInstances/1000", 1000,
                     2.0});

}  // namespace
