// One engine frame with N updating behaviours and N routines waiting on game time, beside plain C++
// doing the same work: N heap objects with a virtual Update and N coroutines kept in a heap by due time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ratios.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// Times a frame of the engine against the same load in a small hand-written world. Calling
// PlainWaiter puts a coroutine straight onto PlainWorld's heap, and Frame advances the time,
// updates the objects and wakes what is due. The engine side builds one subtree of spinners, each
// with a waiting routine, and checks after the timed loop that none fell behind. Both run at the
// same sizes, and the ratios at the end pair them by benchmark name.
constexpr double kWait = 1000.0;  // seconds of game time: the routines stay asleep through the run

// --- the plain baseline ---

struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Update() = 0;
};

struct PlainSpinner : PlainBehaviour {
    long turns = 0;
    void Update() override { ++turns; }
};

struct PlainRoutine {
    struct promise_type {
        PlainRoutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The body runs during the call itself, up to its first co_await, so a PlainWaiter is on
        // the heap before its caller goes on. If it started suspended, nothing would resume it,
        // since the caller drops the returned handle.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

struct PlainWorld {
    struct Sleeper {
        double due;
        std::coroutine_handle<> handle;
        bool operator>(const Sleeper& o) const { return due > o.due; }
    };
    struct Sleep {
        PlainWorld& world;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) {
            // Due counts from the world's own time: a wait of 1000 begun at time 0 is due at 1000,
            // about 60,000 frames of 1/60 second later.
            world.sleepers.push_back({world.time + seconds, h});
            std::push_heap(world.sleepers.begin(), world.sleepers.end(), std::greater<>());
        }
        void await_resume() const noexcept {}
    };

    void Frame() {
        time += 1.0 / 60.0;
        for (auto& b : behaviours) b->Update();
        // The front has the earliest due time, so when it is not due none is, and sleeping
        // routines cost one comparison a frame. Waits must be longer than zero: a looping routine
        // with a zero wait would be due again at once and hold the frame here.
        while (!sleepers.empty() && sleepers.front().due <= time) {
            std::pop_heap(sleepers.begin(), sleepers.end(), std::greater<>());
            // Copied out and popped before the resume, because the routine pushes its next sleep
            // onto this same vector while it runs.
            auto h = sleepers.back().handle;
            sleepers.pop_back();
            h.resume();
        }
    }
    void Clear() {
        behaviours.clear();
        // The heap holds the last handles to the suspended coroutines, and a coroutine_handle
        // frees nothing when it goes away.
        for (auto& s : sleepers) s.handle.destroy();
        sleepers.clear();
    }

    std::vector<std::unique_ptr<PlainBehaviour>> behaviours;
    std::vector<Sleeper> sleepers;  // min-heap by due time
    double time = 0;
};

PlainRoutine PlainWaiter(PlainWorld& world) {
    for (;;) co_await PlainWorld::Sleep{world, kWait};
}

void BM_PlainFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PlainWorld world;
    for (int i = 0; i < n; ++i) {
        world.behaviours.push_back(std::make_unique<PlainSpinner>());
        PlainWaiter(world);
    }
    for (auto _ : state) world.Frame();
    world.Clear();
    state.SetItemsProcessed(state.iterations() * n);
}

// --- the engine ---

struct Spinner : engine::Behaviour {
    long turns = 0;
    void Update() override { ++turns; }
};

engine::Routine Waiter() {
    for (;;) co_await engine::WaitSeconds(kWait);
}

void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The count may include routines started elsewhere, so the check below uses the difference.
    const int routinesBefore = engine::Routines::Count();
    auto* root = engine::SceneObject::Create("BenchRoot");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) {
        auto* o = engine::SceneObject::Create("Spinner" + std::to_string(i), root);
        spinners.push_back(o->AddComponent<Spinner>());
        spinners.back()->StartCoroutine(Waiter());
    }
    // Outside the timed loop, which is why the check expects one turn more than the iterations.
    engine::Engine::Frame();  // every Start runs once
    for (auto _ : state) engine::Engine::Frame();
    // Every behaviour updated in every frame, and every routine is still waiting.
    for (auto* s : spinners)
        if (s->turns != static_cast<long>(state.iterations()) + 1) state.SkipWithError("a behaviour missed frames");
    if (engine::Routines::Count() - routinesBefore != n) state.SkipWithError("routines ended");
    engine::SceneObject::Destroy(root);
    engine::Engine::Frame();
    state.SetItemsProcessed(state.iterations() * n);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_PlainFrame)->Apply(Sizes);
BENCHMARK(BM_EngineFrame)->Apply(Sizes);

// Initialising this constant is what registers the ratios; AddRatio returns true, so the chain
// runs to its end. With the last argument true a ratio below one is inverted: 100 ns an item
// against 200 gives 0.5, judged as 2.0.
const bool kRatios_Frame =
    bench::AddRatio({"engine frame / plain frame, 1,000 behaviours + 1,000 routines", "BM_EngineFrame/1000",
                     1000, "BM_PlainFrame/1000", 1000, 3.0}) &&
    bench::AddRatio({"engine frame / plain frame, 50,000 + 50,000", "BM_EngineFrame/50000", 50000,
                     "BM_PlainFrame/50000", 50000, 3.0}) &&
    bench::AddRatio({"engine frame per item, 50,000 against 100 (either way)", "BM_EngineFrame/50000", 50000,
                     "BM_EngineFrame/100", 100, 2.0, true}) &&
    bench::AddRatio({"engine frame per item, 10,000 against 100 (either way)", "BM_EngineFrame/10000", 10000,
                     "BM_EngineFrame/100", 100, 2.0, true});

}  // namespace
