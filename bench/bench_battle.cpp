// Seconds of one fight on the sample stage with 30, 100, 300 and 1,000 actors (soldiers firing from
// their positions on open ground, the player in cover), beside the bare frame loop of the same 60 frames
// in the same run. Each size enters the stage once and leaves its first second out (the spawning and
// the first volleys); every repetition then times the next second, so each size is timed over the same
// seconds of its fight: seconds 1 to 9.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "app/GameRoot.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/DataStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SlabPool.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"
#include "services/srvdata/UserRoleSrvData.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kStage = 100101;
// Seconds timed, one a repetition: 9, or LONGSHOT_BENCH_SECONDS (the instruction count takes one).
int TimedSeconds() {
    const char* set = std::getenv("LONGSHOT_BENCH_SECONDS");
    int n = set ? std::atoi(set) : 0;
    return n > 0 ? n : 9;
}
constexpr int kGroundLayer = 10;  // the level's ground
constexpr int kBuildingLayer = 9;  // its covers and walls

// The sample content opened from a temporary data folder, as the game is when it enters a stage.
struct BattleSetup {
    BattleSetup() {
        // Every size on the core the first started on: this machine's cores run the same second from
        // 13 to 22 ms, one against the next and over time, and a move between sizes would be counted
        // as the crowd's cost.
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(sched_getcpu(), &core);
        sched_setaffinity(0, sizeof core, &core);
        char pattern[] = "/tmp/longshot_bench_battle_XXXXXX";
        folder = mkdtemp(pattern);
        engine::Log::SetEcho(false);
        engine::Time::setFrameStep(1.0f / kFramesPerSecond);
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::Paths::SetDataFolder(folder);
        ok = DBManager::Instance().Init()->IsDone() && DataStore::Instance().InitPlayerTables();
        if (!ok) return;
        DBListManager::Instance().Init();
        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo = std::make_shared<UserRoleInfo>();
        auto record = UserRoleSrvData::CreateWithPlayerDB();
        ok = record.has_value();
        if (!ok) return;
        roles.userRoleInfo->Init(*record);
        GameRoot::Instance()->battlePlayer = ResManager::GetInstance().Load("Characters/Prefabs/Soldier_PVE", false);
        TaskManager::Instance().Init();
        ok = GameRoot::Instance()->battlePlayer && SectionManager::Instance().SetSubLevelId(kStage);
    }
    ~BattleSetup() { std::filesystem::remove_all(folder); }

    // Loads the stage and fills it up to `soldiers` + the player, in rows behind the stage's own on
    // ground of their own that runs on past the level's, leaving out every place a wall or a cover
    // stands (a soldier inside geometry is a deep contact no real level has). The player cannot die,
    // so the fight goes on from the first second timed to the last.
    bool Enter(int soldiers) {
        Wexlo::ActorManager::Instance().Clear();
        TaskManager::Instance().Clear();
        engine::SceneManager::LoadScene("Level_1_1");
        for (int i = 0; i < 2 * kFramesPerSecond; ++i) engine::Engine::Frame();
        ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
        auto* player = local ? dynamic_cast<AIPlayer*>(local->AIAgent()) : nullptr;
        TaskLevel* level = TaskLevel::Instance();
        if (!player || !level) return false;
        player->god = true;
        level->StopSpawnEnemy();
        auto* ground = engine::SceneObject::Create("BenchGround");
        ground->setLayer(kGroundLayer);
        ground->transform().setPosition({0, -0.5f, 80});
        ground->AddComponent<engine::BoxCollider>()->size = {60, 1, 180};
        const int wanted = soldiers - CountSoldiers();
        for (int cell = 0, placed = 0; placed < wanted; ++cell) {
            glm::vec3 at{static_cast<float>(cell % kColumns) - (kColumns - 1) / 2.0f, 0,
                         8.0f + static_cast<float>(cell / kColumns)};
            if (!engine::Physics::OverlapSphere(at + glm::vec3(0, 1, 0), 0.6f, 1 << kBuildingLayer).empty()) continue;
            auto* point = engine::SceneObject::Create("BenchSpawn" + std::to_string(placed++));
            point->transform().setPosition(at);
            SpawnItem item;
            item._spawnPoint = point;
            item._dbId = 1;
            if (!level->Spawn(item)) return false;
        }
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();  // every soldier takes its post
        return CountSoldiers() == soldiers;
    }
    // The fight of `soldiers` + the player, entered on first use and past its first second.
    bool Fight(int soldiers) {
        if (fighting == soldiers) return true;
        fighting = -1;
        if (!Enter(soldiers)) return false;
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();  // the first second, left out
        fighting = soldiers;
        return true;
    }
    // A timed second; kept out of line, as the instruction count (scripts/battle-instructions.sh)
    // collects inside its first call only.
    [[gnu::noinline]] static void PlaySecond() {
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();
    }
    static int CountSoldiers() {
        int n = 0;
        for (const auto& p : Pawn::AlivedPawns())
            n += p && p->IsAlived() && p->AIAgent() && !p->AIAgent()->IsPlayer();
        return n;
    }

    static constexpr int kColumns = 20;  // soldiers a row, a metre apart

    std::string folder;
    bool ok = false;
    int fighting = -1;  // the soldiers of the fight under way
};

BattleSetup& Setup_Battle() {
    static BattleSetup setup;
    return setup;
}

// A scene with nothing in it, where every benchmark after the battle runs on again.
void LoadEmptyScene() {
    if (!engine::SceneManager::Exists("BenchEmpty"))
        engine::SceneManager::Register("BenchEmpty", nlohmann::json{{"objects", nlohmann::json::array()}});
    engine::SceneManager::LoadScene("BenchEmpty");
    engine::Engine::Frame();
    engine::Engine::Frame();
}

void BM_BareFrames(benchmark::State& state) {
    Setup_Battle();  // the same process state as the battle's, with nothing in the scene
    LoadEmptyScene();
    for (auto _ : state)
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();
    state.SetItemsProcessed(state.iterations() * kFramesPerSecond);
}

void BM_BattleSecond(benchmark::State& state) {
    BattleSetup& setup = Setup_Battle();
    if (!setup.ok) {
        state.SkipWithError("the sample content did not open");
        return;
    }
    const int soldiers = static_cast<int>(state.range(0)) - 1;
    if (!setup.Fight(soldiers)) {
        state.SkipWithError(("the sample stage did not start with " + std::to_string(soldiers + 1) + " actors: " +
                             std::to_string(BattleSetup::CountSoldiers()) + " soldiers").c_str());
        return;
    }
    for (auto _ : state) BattleSetup::PlaySecond();
    if (BattleSetup::CountSoldiers() == 0) state.SkipWithError("the soldiers died");
    state.SetItemsProcessed(state.iterations() * kFramesPerSecond);
    // How much of the frame's data the engine's pool holds, and how much of that is on huge pages.
    const engine::SlabPool::Usage pool = engine::SlabPool::Used();
    state.counters["pool_MiB"] = static_cast<double>(pool.reserved) / (1 << 20);
    state.counters["huge_MiB"] = static_cast<double>(pool.huge) / (1 << 20);
}

BENCHMARK(BM_BareFrames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleSecond)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(TimedSeconds())
    ->ReportAggregatesOnly(true);

// Measured, not held to a goal yet.
const bool kRatios_Battle =
    bench::AddRatio({"battle second, 30 actors / bare frame loop, 60 frames", "BM_BattleSecond/30", 1,
                     "BM_BareFrames", 1, std::numeric_limits<double>::infinity()}) &&
    // What one more actor costs must not grow with the crowd: no query or contact pass scans them all.
    bench::AddRatio({"battle second per actor, 100 actors / 30 actors", "BM_BattleSecond/100", 100,
                     "BM_BattleSecond/30", 30, std::numeric_limits<double>::infinity()}) &&
    bench::AddRatio({"battle second per actor, 300 actors / 30 actors", "BM_BattleSecond/300", 300,
                     "BM_BattleSecond/30", 30, 1.5}) &&
    bench::AddRatio({"battle second per actor, 1,000 actors / 30 actors", "BM_BattleSecond/1000", 1000,
                     "BM_BattleSecond/30", 30, 1.8});

}  // namespace
