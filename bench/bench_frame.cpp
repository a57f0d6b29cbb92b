// One engine frame with 1,000 updating behaviours and 1,000 routines waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

engine::Routine Waiter() {
    for (;;) co_await engine::WaitSeconds(1000.0);
}

void BM_FrameWithThousandBehavioursAndRoutines(benchmark::State& state) {
    static bool built = false;
    if (!built) {
        built = true;
        auto* root = engine::SceneObject::Create("BenchRoot");
        for (int i = 0; i < 1000; ++i) {
            auto* o = engine::SceneObject::Create("Spinner" + std::to_string(i), root);
            auto* s = o->AddComponent<Spinner>();
            s->StartCoroutine(Waiter());
        }
        engine::Engine::Frame();  // every Start runs once
    }
    for (auto _ : state) engine::Engine::Frame();
}
BENCHMARK(BM_FrameWithThousandBehavioursAndRoutines);

}  // namespace
