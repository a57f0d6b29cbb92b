// The physics beside raw Bullet on the same world: 10,000 rays into 1,000 and 10,000 static colliders,
// and one fixed step with 1,000 dynamic bodies resting on the ground. The engine's share (keeping
// Bullet's objects in step with the transforms, mapping results back) should stay small, and a ray's
// cost should grow slowly with the world (the broad phase, not a scan).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace {

using engine::Vector3;
using engine::physics_detail::Bt;
using engine::physics_detail::World;

constexpr int kRays = 10000;
constexpr float kReach = 60;

// One scene at a time in the physics world: the last one built is torn down for the next.
engine::SceneObject*& Scene() {
    static engine::SceneObject* scene = nullptr;
    return scene;
}

// An empty scene first: what other benchmarks left in the world would be measured too.
void Rebuild(const std::function<void(engine::SceneObject*)>& fill) {
    engine::Log::SetEcho(false);
    if (!engine::SceneManager::Exists("BenchPhysicsEmpty"))
        engine::SceneManager::Register("BenchPhysicsEmpty", nlohmann::json{{"objects", nlohmann::json::array()}});
    engine::SceneManager::LoadScene("BenchPhysicsEmpty");
    engine::Engine::Frame();
    engine::Engine::Frame();
    Scene() = engine::SceneObject::Create("BenchScene");
    fill(Scene());
}

// Boxes, spheres and capsules scattered through a cube whose volume grows with their number, so the
// density (and what a ray of fixed length meets) stays the same.
void StaticWorld(int n) {
    static int built = 0;
    if (built == n) return;
    built = n;
    Rebuild([n](engine::SceneObject* root) {
        std::mt19937 rng(7);
        float side = 10 * std::cbrt(static_cast<float>(n));
        std::uniform_real_distribution<float> at(-side / 2, side / 2);
        for (int i = 0; i < n; ++i) {
            auto* o = engine::SceneObject::Create("c" + std::to_string(i), root);
            o->transform().setPosition({at(rng), at(rng), at(rng)});
            if (i % 3 == 0) o->AddComponent<engine::BoxCollider>()->size = {2, 1, 3};
            else if (i % 3 == 1) o->AddComponent<engine::SphereCollider>()->radius = 0.8f;
            else o->AddComponent<engine::CapsuleCollider>()->radius = 0.4f;
        }
    });
    engine::Physics::Raycast({0, 0, 0}, {0, 0, 1});  // places everything once
}

struct Rays {
    std::vector<btVector3> from, dir;
};

const Rays& RaysFor(int n) {
    static std::map<int, Rays> cache;
    Rays& r = cache[n];
    if (r.from.empty()) {
        std::mt19937 rng(11);
        float side = 10 * std::cbrt(static_cast<float>(n));
        std::uniform_real_distribution<float> at(-side / 2, side / 2), unit(-1, 1);
        for (int i = 0; i < kRays; ++i) {
            r.from.emplace_back(at(rng), at(rng), at(rng));
            btVector3 d(unit(rng), unit(rng), unit(rng));
            r.dir.push_back(d.length2() > 1e-6f ? d.normalized() : btVector3(0, 0, 1));
        }
    }
    return r;
}

void BM_PhysicsRaycast(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StaticWorld(n);
    const Rays& rays = RaysFor(n);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            engine::RaycastHit hit;
            const btVector3& f = rays.from[i];
            const btVector3& d = rays.dir[i];
            hits += engine::Physics::Raycast({f.x(), f.y(), f.z()}, {d.x(), d.y(), d.z()}, hit, kReach);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_PhysicsRaycast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The same rays through Bullet's own closest-hit callback, with the same ray algorithm.
void BM_RawRayTest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StaticWorld(n);
    const Rays& rays = RaysFor(n);
    btCollisionWorld& world = World::Get().bullet();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            btVector3 to = rays.from[i] + rays.dir[i] * kReach;
            btCollisionWorld::ClosestRayResultCallback cb(rays.from[i], to);
            cb.m_collisionFilterMask = engine::Physics::DefaultRaycastLayers;
            cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            world.rayTest(rays.from[i], to, cb);
            hits += cb.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RawRayTest)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

// 1,000 boxes on a grid on the ground, settled for three seconds of steps.
void RestingWorld() {
    static bool built = false;
    if (built) return;
    built = true;
    Rebuild([](engine::SceneObject* root) {
        auto* ground = engine::SceneObject::Create("ground", root);
        ground->transform().setPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
        for (int i = 0; i < 1000; ++i) {
            auto* o = engine::SceneObject::Create("b" + std::to_string(i), root);
            o->transform().setPosition({-40 + 2.5f * (i % 32), 0.5f, -40 + 2.5f * (i / 32)});
            o->AddComponent<engine::BoxCollider>();
            o->AddComponent<engine::Rigidbody>();
        }
    });
    for (int i = 0; i < 150; ++i) engine::Physics::Step(0.02f);
}

void BM_PhysicsStep(benchmark::State& state) {
    RestingWorld();
    for (auto _ : state) engine::Physics::Step(0.02f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_RawStepSimulation(benchmark::State& state) {
    RestingWorld();
    btDiscreteDynamicsWorld& world = World::Get().bullet();
    for (auto _ : state) world.stepSimulation(0.02f, 0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RawStepSimulation)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

const bool kRatios_Physics =
    bench::AddRatio({"ray cast, engine against raw rayTest, 1,000 colliders", "BM_PhysicsRaycast/1000", kRays,
                     "BM_RawRayTest/1000", kRays, 1.5}) &&
    bench::AddRatio({"ray cast, engine against raw rayTest, 10,000 colliders", "BM_PhysicsRaycast/10000",
                     kRays, "BM_RawRayTest/10000", kRays, 1.5}) &&
    bench::AddRatio({"ray cast per ray, 10,000 colliders against 1,000", "BM_PhysicsRaycast/10000", kRays,
                     "BM_PhysicsRaycast/1000", kRays, 3.0}) &&
    bench::AddRatio({"fixed step, 1,000 resting bodies, engine against raw stepSimulation",
                     "BM_PhysicsStep/1000", 1000, "BM_RawStepSimulation/1000", 1000, 1.3});

}  // namespace
