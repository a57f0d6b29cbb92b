// Registering and unregistering N handlers of one name on the game's bus, and of one engine event.
// Handlers go away in the order they came, the way pages that opened in turn close in turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Ratios.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"

namespace {

struct Listener {
    int calls = 0;
    MaybeOptions OnEvent(bool, const MaybeOptions&) {
        ++calls;
        return std::nullopt;
    }
    void OnTick() { ++calls; }
};

// Binds each handler to the address of an element, so `owners` must keep its size and outlive
// every use of the handlers.
std::vector<EventDispatcher::OnEvent> BusHandlers(std::vector<Listener>& owners) {
    std::vector<EventDispatcher::OnEvent> handlers;
    for (auto& o : owners) handlers.push_back(engine::Handler::Of(&o, &Listener::OnEvent));
    return handlers;
}

void BM_BusRegister(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> owners(n);
    auto handlers = BusHandlers(owners);
    for (auto _ : state) {
        for (auto& h : handlers) EventDispatcher::RegEvent("BenchBus", h);
        // Taken out again off the clock, so the next iteration registers into the same starting
        // state instead of on top of n earlier handlers.
        state.PauseTiming();
        for (auto& h : handlers) EventDispatcher::UnRegEvent("BenchBus", h);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BusUnregister(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> owners(n);
    auto handlers = BusHandlers(owners);
    for (auto _ : state) {
        // The reverse split: filling the bus is left out and only the removals are timed.
        state.PauseTiming();
        for (auto& h : handlers) EventDispatcher::RegEvent("BenchBus", h);
        state.ResumeTiming();
        for (auto& h : handlers) EventDispatcher::UnRegEvent("BenchBus", h);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_EventAddRemove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> owners(n);
    std::vector<engine::Event<>::Slot> slots;
    for (auto& o : owners) slots.push_back(engine::Handler::Of(&o, &Listener::OnTick));
    engine::Event<> event;
    for (auto _ : state) {
        // Both halves are timed here, so one item is an add plus its remove.
        for (auto& s : slots) event.Add(s);
        for (auto& s : slots) event.Remove(s);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The ratios below look these runs up by name and size, so a changed argument must be changed
// there too.
BENCHMARK(BM_BusRegister)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BusUnregister)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_EventAddRemove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Times are divided by the handler count first: if 1,000 handlers take 1 ms, 10,000 may take 20 ms
// at a goal of 2.0. Linear cost gives about 1, quadratic about 10.
const bool kRatios_Bus =
    bench::AddRatio({"bus register per handler, 10,000 against 1,000", "BM_BusRegister/10000", 10000,
                     "BM_BusRegister/1000", 1000, 2.0}) &&
    bench::AddRatio({"bus unregister per handler, 10,000 against 1,000", "BM_BusUnregister/10000", 10000,
                     "BM_BusUnregister/1000", 1000, 2.0}) &&
    bench::AddRatio({"engine event add + remove per handler, 10,000 against 1,000", "BM_EventAddRemove/10000",
                     10000, "BM_EventAddRemove/1000", 1000, 2.0});

}  // namespace
