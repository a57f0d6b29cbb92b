// The spawner: the battle records it builds, its level events and deaths, and the sample stage's
// two waves under their cap, counted by the kill objective.
#include <filesystem>
#include <functional>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskLevel.h"

namespace {

using stagetest::StageTest;

// Hears every notice of the spawner.
class Listener_TaskLevel : public LevelEventListener {
public:
    // The cast is unchecked: it relies on the spawner passing UnitDeadEventArgs with this notice.
    // The kept pointer is only compared later, never followed.
    void OnUnitDead(const Wexlo::EventArgs* a) override {
        dead.push_back(static_cast<const UnitDeadEventArgs*>(a)->dead);
    }
    void OnWaveAllDead(const Wexlo::EventArgs* a) override {
        waveDead.push_back(static_cast<const WaveAllDeadEventArgs*>(a)->eventID);
    }
    std::vector<engine::SceneObject*> dead;
    std::vector<int> waveDead;
};

// Holds one spawner with its listener and spawn point. SetUp builds them once, and the case loop
// below replaces all three, so helpers read the members at call time instead of keeping copies.
class TaskLevelTest : public StageTest {
public:  // the case table's steps reach in
    // Unit 90 stands at base level 0; unit 91's hit points truncate to 0.
    std::string extraConfig() const override {
        // The rows differ only in id and health factor. Unit 90 with factor 1.0 comes out at 200
        // hit points, so factor 0.001 leaves 0.2, which truncates to 0 and reaches the lower bound
        // under test.
        return "INSERT INTO BotBase (id, iLevel, szPrefabPath, iAttrType, iAIID, fHealthFactor) VALUES"
               " (90, 0, 'Soldier_01', 1, 1, 1.0), (91, 0, 'Soldier_01', 1, 1, 0.001);";
    }
    void SetUp() override {
        StageTest::SetUp();
        // A stand-in local player lets the physics step spawn.
        auto* obj = engine::SceneObject::Create("Player");
        Wexlo::ActorManager::Instance().RegisterActor(obj->AddComponent<ActionController>(),
                                                      Wexlo::GROUP_ID::LocalPlayer);
        point = engine::SceneObject::Create("Spawn");
        point->AddComponent<SpawnPoint>();
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        level->AddEventListener(&listener);
    }
    void TearDown() override {
        // The level holds the listener's address, so it lets go of it before the scene is torn
        // down. The pointer is null until SetUp has created the level.
        if (level) level->ClearEventListener();
        StageTest::TearDown();
    }
    SpawnItem Item(int dbId) {
        SpawnItem item;
        item._spawnPoint = point;
        item._dbId = dbId;
        return item;
    }
    // Fills a local wave and stores a copy; the returned reference is to the stored one. All units
    // use row 1 and the one spawn point. The wave cases call this before StartLevel.
    SpawnWaveConfig& AddWave(SpawnWaveActiveType type, int eventId, int maxRepeat, int units) {
        SpawnWaveConfig wave;
        wave.activeType = type;
        wave.eventID = eventId;
        wave.maxRepeatCount = maxRepeat;
        wave.spawnQueueType = SpawnQueueType::ONE_BY_ONE;
        // At 0 no cap holds units back: the case with three runs gets all three of its units alive
        // together.
        wave.checkMaxAliveBotInScene = 0;
        for (int i = 0; i < units; ++i) wave._spawnItems.push_back(Item(1));
        level->_waves.push_back(wave);
        return level->_waves.back();
    }
    void StartLevel() {
        // The frame must come first, so that the level's Start has run before spawning begins.
        engine::Engine::Frame();  // Start
        level->StartSpawnEnemy();
    }
    // Counts every entry of the shared living list. That equals the units of the running case only
    // because the loop empties the list before each one.
    static int Spawned() { return static_cast<int>(Pawn::AlivedPawns().size()); }

    engine::SceneObject* point = nullptr;
    TaskLevel* level = nullptr;
    Listener_TaskLevel listener;
};

TEST_F(TaskLevelTest, EdgeCasesOfTheSpawner) {
    // A case packs all it observed into one string, so a single comparison covers several values
    // and a failure prints them together.
    struct Case {
        const char* name;
        std::function<std::string(TaskLevelTest&)> run;
        std::string expected;
    };
    const Case cases[] = {
        {"level 1 from incLevel 0 and base level 0: one growth step in armour, none in hit points",
         [](TaskLevelTest& t) {
             t.StartLevel();
             SpawnItem item = t.Item(90);
             auto* pawn = t.level->Spawn(item)->GetComponent<Pawn>();
             const auto& d = *pawn->ConfigData();
             // std::to_string writes six decimals for a floating value, hence 5.500000 for an
             // armour of 5.5.
             return std::to_string(d.level) + " " + std::to_string(d.hp()) + " " + std::to_string(d.armor);
         },
         "1 200 5.500000"},
        {"hit points truncating to 0 give 1",
         [](TaskLevelTest& t) {
             t.StartLevel();
             SpawnItem item = t.Item(91);
             return std::to_string(t.level->Spawn(item)->GetComponent<Pawn>()->ConfigData()->hp());
         },
         "1"},
        {"an EVENT wave of 2 repeats fired three times before it spawned runs three times",
         [](TaskLevelTest& t) {
             t.AddWave(SpawnWaveActiveType::EVENT, 5, 2, 1);
             t.StartLevel();
             // No frame runs between the three events, so the repeat count is still 0 when each
             // arrives and none is refused. The limit of 2 is held against runs already made, not
             // against events waiting.
             for (int i = 0; i < 3; ++i) t.level->FireEvent(5);
             Frames(2);
             return std::to_string(Spawned()) + " runs " + std::to_string(t.level->_waves[0].RepeatCount());
         },
         "3 runs 3"},
        {"an EVENT wave of 1 repeat ignores events after its run",
         [](TaskLevelTest& t) {
             t.AddWave(SpawnWaveActiveType::EVENT, 5, 1, 1);
             t.StartLevel();
             t.level->FireEvent(5);
             // These frames let the first run finish and be counted. Without them the second event
             // would also be accepted, as in the case above.
             Frames(1);
             t.level->FireEvent(5);
             Frames(1);
             return std::to_string(Spawned());
         },
         "1"},
        {"FireEvent(0) reaches only the wave-dead listeners and keeps the current event",
         [](TaskLevelTest& t) {
             // The wave's own event id is 0, so it would spawn if FireEvent(0) searched the waves
             // at all.
             t.AddWave(SpawnWaveActiveType::EVENT, 0, 0, 1);
             t.StartLevel();
             // A value other than 0 set beforehand shows whether the call overwrites the current
             // event.
             t.level->CurEventID = 4;
             t.level->FireEvent(0);
             Frames(1);
             return std::to_string(Spawned()) + " cur " + std::to_string(t.level->CurEventID) + " heard " +
                    std::to_string(t.listener.waveDead.size());
         },
         "0 cur 4 heard 1"},
        {"a death no wave holds reaches the listeners and the armed all-dead check",
         [](TaskLevelTest& t) {
             t.StartLevel();
             t.level->StartAllDeadCheck(9);
             // A bare object without a pawn, never added to a wave, so the death has to be handled
             // from the object alone.
             auto* stray = engine::SceneObject::Create("Scripted");
             t.level->OnAIDead(stray);
             // The comparison is a bool and prints as 1 when exactly one death was heard and it
             // was this object. The empty check guards the index into waveDead.
             return std::to_string(t.listener.dead.size() == 1 && t.listener.dead[0] == stray) + " heard " +
                    (t.listener.waveDead.empty() ? std::string("none") : std::to_string(t.listener.waveDead[0]));
         },
         "1 heard 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh spawner, the only level of the scene.
        for (auto& p : Pawn::AlivedPawns())
            if (p) engine::SceneObject::DestroyImmediate(p->gameObject());
        // Drops whatever entries the destroyed pawns left, so Spawned() starts from 0.
        Pawn::AlivedPawns().clear();
        level->ClearEventListener();
        // Destroyed at once rather than at the end of a frame, so the old level is gone before its
        // successor is created.
        engine::SceneObject::DestroyImmediate(level->gameObject());
        // Assigning in place empties the records but keeps the address, which is registered again
        // with the new level.
        listener = Listener_TaskLevel();
        point = engine::SceneObject::Create("Spawn");
        point->AddComponent<SpawnPoint>();
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        level->AddEventListener(&listener);
        // A failed expectation does not stop the loop, so the remaining cases still run.
        EXPECT_EQ(c.run(*this), c.expected);
    }
}

// The sample stage: wave 1 (2 soldiers) then, on its all-dead event, wave 2 (3 soldiers) under a cap
// of 3 living actors; the kill objective counts every death.
class SampleStageTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        namespace fs = std::filesystem;
        // The base SetUp must run first, since the copy goes into its package folder, and the copy
        // must be there before the test loads the stage.
        fs::copy(fs::path(LONGSHOT_SOURCE_DIR) / "content" / "ABPath", fs::path(package_) / "ABPath",
                 fs::copy_options::recursive);
    }
    // The living soldiers (the dead stay in the living list until put away).
    static std::vector<Pawn*> Soldiers() {
        // Built anew on each call, so after a kill index 0 is the next living soldier. Null
        // entries and pawns without a brain are passed over.
        std::vector<Pawn*> out;
        for (const auto& p : Pawn::AlivedPawns())
            if (p && p->IsAlived() && p->AIAgent() && !p->AIAgent()->IsPlayer()) out.push_back(p.get());
        return out;
    }
    // The damage of 100000 far exceeds the 200 hit points, so one hit kills. The local player is
    // named as the attacker and looked up at each call, which needs a loaded stage.
    static void Kill(Pawn* soldier) {
        ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
        soldier->OnHit(player, 100000, soldier->transform().position(), {0, 0, -1}, Wexlo::BodyType::Chest,
                       nullptr, false);
    }
};

TEST_F(SampleStageTest, WaveTwoFollowsWaveOneUnderTheCapAndTheKillObjectiveCountsToFive) {
    LoadStage();
    ASSERT_NE(TaskLevel::Instance(), nullptr);
    auto& tm = TaskManager::Instance();
    // Reads the count afresh at each call from the first objective in the list, so the kill
    // objective has to stand first.
    auto kills = [&tm] { return tm.TaskList().front()->CompleteCount(); };
    Frames(1);
    // Stops the test here on a wrong count, because the kills below index into the list.
    ASSERT_EQ(Soldiers().size(), 2u);
    EXPECT_TRUE(Traced("spawn Soldier_01(Clone) BotBase 1 hp 200"));
    EXPECT_EQ(kills(), 0);

    Kill(Soldiers()[0]);
    Frames(1);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(Soldiers().size(), 1u);  // wave 2 waits for the rest of wave 1
    Kill(Soldiers()[0]);
    Frames(1);
    EXPECT_EQ(kills(), 2);
    // Wave 1's bodies count against the cap until put away; wave 2 never passes it.
    for (int i = 0; i < 240 && Soldiers().size() < 3; ++i) {
        Frames(0.125f);
        ASSERT_LE(TaskLevel::Instance()->AlivedBots(), 3);
    }
    ASSERT_EQ(Soldiers().size(), 3u);
    EXPECT_TRUE(Traced("wave 2 started"));
    // Starts at 3 because wave 1 already gave two kills; the three soldiers of wave 2 bring the
    // count to 5.
    for (int k = 3; k <= 5; ++k) {
        Kill(Soldiers()[0]);
        Frames(1);
        EXPECT_EQ(kills(), k);
    }
    EXPECT_TRUE(Soldiers().empty());
    EXPECT_TRUE(Traced("objective 1001011 kills 5/5"));
}

}  // namespace
