// 1,000 path queries on the sample level's walkable mesh: an agent's SetDestination beside the raw
// Detour calls it stands on (the nearest polygons of both ends, findPath and findStraightPath) on the
// same mesh, in the same run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

// Measures what the engine's agent adds to the path queries beneath it. The first benchmark to run
// builds the level through Level(), which loads the geometry, takes the surface's mesh and draws
// the point pairs. Both benchmarks then walk the same pairs over the same mesh data, one through
// the agent and one through the Detour query object. Each adds up the corners it gets, so the
// results are used.
constexpr int kQueries = 1000;

// The level's geometry (its "Geometry" object: ground, covers, the wall, the surface and the link)
// without the stage's game objects, and 1,000 pairs of points on its mesh.
struct SampleLevel {
    // Each failure returns early and leaves data null, which the benchmarks test before they touch
    // agent or pairs.
    SampleLevel() {
        engine::Log::SetEcho(false);
        std::ifstream in(std::string(LONGSHOT_BUILT_CONTENT) + "/scenes/Level_1_1.json");
        // With exceptions turned off, a missing or malformed file gives a discarded value, caught
        // on the next line.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) return;
        for (const auto& child : scene["objects"][0]["children"])
            if (child.value("name", "") == "Geometry") engine::Templates::Register("Bench/level", child);
        auto tpl = engine::Templates::Load("Bench/level");
        engine::SceneObject* level = tpl ? engine::Instantiate(tpl) : nullptr;
        auto* surface = level ? level->GetComponentInChildren<engine::NavMeshSurface>() : nullptr;
        data = surface ? surface->data() : nullptr;
        if (!data) return;
        agent = engine::SceneObject::Create("walker")->AddComponent<engine::NavMeshAgent>();
        // Both ends drawn over the surface's box, kept where the mesh is.
        const engine::Vector3 lo = surface->transform().position() - surface->size * 0.5f;
        const engine::Vector3 span = surface->size;
        unsigned seed = 12345;
        // Gives a number from 0 up to but not including 1. The unsigned product wraps, the weak
        // low 8 bits are dropped, and the 24 left fit a float exactly: a seed of 2^31 gives 2^23 /
        // 2^24 = 0.5. The fixed starting seed repeats the same sequence in every process.
        auto draw = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        const dtQueryFilter filter;
        // Counts accepted pairs, not attempts, so it needs a mesh that points of the box can snap
        // to. Both ends being near the mesh does not prove that a path joins them.
        while (pairs.size() < kQueries) {
            const engine::Vector3 a(lo.x + span.x * draw(), 0, lo.z + span.z * draw());
            const engine::Vector3 b(lo.x + span.x * draw(), 0, lo.z + span.z * draw());
            if (data->Nearest(a, filter, nullptr) && data->Nearest(b, filter, nullptr)) pairs.emplace_back(a, b);
        }
    }

    std::shared_ptr<engine::NavMeshData> data;
    engine::NavMeshAgent* agent = nullptr;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> pairs;
};

// Built on the first call, which both benchmarks make before their timed loops, so loading is not
// measured.
SampleLevel& Level() {
    static SampleLevel level;
    return level;
}

void BM_NavAgentPaths(benchmark::State& state) {
    SampleLevel& level = Level();
    if (!level.data) {
        state.SkipWithError("the sample level has no walkable mesh");
        return;
    }
    long corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : level.pairs) {
            // SetDestination takes no start, so the agent is moved to it first; that move is part
            // of the measured time.
            level.agent->transform().setPosition(from);
            level.agent->SetDestination(to);
            corners += static_cast<long>(level.agent->pathCorners().size());
        }
    }
    benchmark::DoNotOptimize(corners);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_NavAgentPaths)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_NavRawPaths(benchmark::State& state) {
    SampleLevel& level = Level();
    if (!level.data) {
        state.SkipWithError("the sample level has no walkable mesh");
        return;
    }
    dtNavMeshQuery* q = level.data->query();
    dtQueryFilter filter;
    // The engine's own snap distances, so that both sides search the same box around a point.
    const float extents[3] = {engine::kSnapSideways, engine::kSnapHeight, engine::kSnapSideways};
    dtPolyRef polys[engine::kMaxPathPolys];
    float straight[engine::kMaxPathPolys * 3];
    unsigned char flags[engine::kMaxPathPolys];
    long corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : level.pairs) {
            dtPolyRef startRef = 0, endRef = 0;
            float start[3], end[3];
            q->findNearestPoly(&from.x, extents, &filter, &startRef, start);
            q->findNearestPoly(&to.x, extents, &filter, &endRef, end);
            int npolys = 0, count = 0;
            // Takes the snapped points, not the raw ones, because Detour expects the ends to lie
            // on the polygons given. The corridor it writes to polys, npolys long, is what
            // findStraightPath then pulls into corners.
            q->findPath(startRef, endRef, start, end, &filter, polys, &npolys, engine::kMaxPathPolys);
            q->findStraightPath(start, end, polys, npolys, straight, flags, nullptr, &count, engine::kMaxPathPolys);
            corners += count;
        }
    }
    benchmark::DoNotOptimize(corners);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_NavRawPaths)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Both sides count 1,000 items, so the ratio is that of the whole times: 1.3 ms for the agent
// against 1.0 ms raw just meets the goal. The entry also puts both benchmarks in one process.
const bool kRatios_Navigation =
    bench::AddRatio({"1,000 agent paths on the sample level / raw Detour queries", "BM_NavAgentPaths",
                     kQueries, "BM_NavRawPaths", kQueries, 1.3});

}  // namespace
