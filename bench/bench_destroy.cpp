// Destroying many objects in one frame: N objects under one parent, N instances of a 50-object
// template, and N objects with a collider each (placed in the physics world). Each costs the destroy
// calls and the frame that carries them out; the cost per item should not grow with N.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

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

// N children of one parent made by `make` and taken through a frame (and `ready`), then the timed
// destroys and the frame that carries them out.
template <class Make, class Ready>
void DestroyChildren(benchmark::State& state, Make make, Ready ready) {
    const int n = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = engine::SceneObject::Create("Parent");
        std::vector<engine::SceneObject*> objects;
        for (int i = 0; i < n; ++i) objects.push_back(make(parent, i));
        engine::Engine::Frame();  // every Start runs
        ready();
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

void BM_DestroyObjects(benchmark::State& state) {
    DestroyChildren(
        state,
        [](engine::SceneObject* parent, int i) {
            auto* o = engine::SceneObject::Create("Part" + std::to_string(i), parent);
            o->AddComponent<Part>();
            return o;
        },
        [] {});
}
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Static boxes on a grid, all settled in the physics world before the destroys.
void BM_DestroyColliders(benchmark::State& state) {
    DestroyChildren(
        state,
        [](engine::SceneObject* parent, int i) {
            auto* o = engine::SceneObject::Create("Box" + std::to_string(i), parent);
            o->transform().setPosition({static_cast<float>(i % 200) * 2, 0, static_cast<float>(i / 200) * 2});
            o->AddComponent<engine::BoxCollider>();
            return o;
        },
        [] {
            // Two steps: Bullet's broad phase takes new objects into its tree of still ones over
            // the next two, which would otherwise be timed with the destroys.
            engine::Physics::Step(0.02f);
            engine::Physics::Step(0.02f);
        });
}
// Enough iterations that each repetition times well over 5 ms.
BENCHMARK(BM_DestroyColliders)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DestroyColliders)->Arg(30000)->Iterations(2)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same boxes straight into a Bullet world of their own, settled the same way, then taken out:
// what Bullet's broad phase costs by itself as its tree grows.
void BM_RawRemoveCollisionObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setForceUpdateAllAabbs(false);
        btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
        std::vector<std::unique_ptr<btCollisionObject>> objects;
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&box);
            btVector3 at(static_cast<float>(i % 200) * 2, 0, static_cast<float>(i / 200) * 2);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o.get(), 1, -1);
            objects.push_back(std::move(o));
        }
        world.stepSimulation(0.02f, 0);
        world.stepSimulation(0.02f, 0);
        state.ResumeTiming();
        for (auto& o : objects) world.removeCollisionObject(o.get());
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RawRemoveCollisionObjects)->Arg(1000)->Iterations(50)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RawRemoveCollisionObjects)->Arg(30000)->Iterations(3)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
                     2.0}) &&
    // Accepted up to 2x: Bullet's own removal grows 5-10x over the same range (the row below), as each
    // leaf leaves a tree 200-350 deep; the engine's batch prunes them in one walk, and what is left
    // of the growth is reaching memory that 30,000 colliders spread beyond the caches.
    bench::AddRatio({"destroy colliders per item, 30,000 against 1,000", "BM_DestroyColliders/30000", 30000,
                     "BM_DestroyColliders/1000", 1000, 2.0}) &&
    // Measured, not held to a goal: Bullet's own share of the one above.
    bench::AddRatio({"raw removeCollisionObject per item, 30,000 against 1,000",
                     "BM_RawRemoveCollisionObjects/30000", 30000, "BM_RawRemoveCollisionObjects/1000", 1000,
                     std::numeric_limits<double>::infinity()});

}  // namespace
