// One simulated second of the sample stage with 30, 300 and 1,000 actors (soldiers firing from their
// positions, the player in cover), beside the bare frame loop of the same 60 frames in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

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
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"
#include "services/srvdata/UserRoleSrvData.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kStage = 100101;

// The sample content opened from a temporary data folder, as the game is when it enters a stage.
struct BattleSetup {
    BattleSetup() {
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

    // Loads the stage and fills it up to `soldiers` + the player; the player cannot die, so the
    // second measured stays the same fight from the first iteration to the last.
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
        for (int i = CountSoldiers(); i < soldiers; ++i) {
            auto* point = engine::SceneObject::Create("BenchSpawn" + std::to_string(i));
            point->transform().setPosition({static_cast<float>(i % 10) - 4.5f, 0, 8.0f + static_cast<float>(i / 10)});
            SpawnItem item;
            item._spawnPoint = point;
            item._dbId = 1;
            if (!level->Spawn(item)) return false;
        }
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();  // every soldier takes its post
        return CountSoldiers() == soldiers;
    }
    static int CountSoldiers() {
        int n = 0;
        for (const auto& p : Pawn::AlivedPawns())
            n += p && p->IsAlived() && p->AIAgent() && !p->AIAgent()->IsPlayer();
        return n;
    }

    std::string folder;
    bool ok = false;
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
    if (!setup.Enter(soldiers)) {
        state.SkipWithError(("the sample stage did not start with " + std::to_string(soldiers + 1) + " actors: " +
                             std::to_string(BattleSetup::CountSoldiers()) + " soldiers").c_str());
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < kFramesPerSecond; ++i) engine::Engine::Frame();
    if (BattleSetup::CountSoldiers() == 0) state.SkipWithError("the soldiers died");
    LoadEmptyScene();
    state.SetItemsProcessed(state.iterations() * kFramesPerSecond);
}

BENCHMARK(BM_BareFrames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleSecond)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Measured, not held to a goal yet.
const bool kRatios_Battle =
    bench::AddRatio({"battle second, 30 actors / bare frame loop, 60 frames", "BM_BattleSecond/30", 1,
                     "BM_BareFrames", 1, std::numeric_limits<double>::infinity()}) &&
    // What one more actor costs must not grow with the crowd: no query or contact pass scans them all.
    bench::AddRatio({"battle second per actor, 300 actors / 30 actors", "BM_BattleSecond/300", 300,
                     "BM_BattleSecond/30", 30, 1.5}) &&
    bench::AddRatio({"battle second per actor, 1,000 actors / 30 actors", "BM_BattleSecond/1000", 1000,
                     "BM_BattleSecond/30", 30, 1.8});

}  // namespace
