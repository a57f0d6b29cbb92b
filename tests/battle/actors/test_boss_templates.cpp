// The sample bosses: each template spawns from its row as a boss with a tree of group 0, and the
// zombie eye's birth animation hands over to that tree.
#include <gtest/gtest.h>

#include "app/GameRoot.h"
#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/bosses/AIBoss_Killer.h"
#include "battle/actors/units/bosses/AIBoss_ZombieEye.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "battle/stage/TaskLevel.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

// Opens the sample data and sets up what a spawn works with: a registered local player, a spawn
// point and a level. Tests then create bosses by row number through Spawn.
class BossTemplateTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the game root.
        ASSERT_NE(GameRoot::Instance(), nullptr);
        auto* player = engine::SceneObject::Create("Player")->AddComponent<ActionController>();
        Wexlo::ActorManager::Instance().RegisterActor(player, Wexlo::GROUP_ID::LocalPlayer);
        point = engine::SceneObject::Create("Spawn");
        point->AddComponent<SpawnPoint>();
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        engine::Engine::Frame();
        // Drops what the setup logged, so the empty-log check after a spawn covers the spawning
        // alone.
        engine::Log::ClearLines();
    }
    // Fills in just the point and the row and leaves the item's other fields at their defaults.
    // The result can be null, so callers check it or what they get from it.
    engine::SceneObject* Spawn(int dbId) {
        SpawnItem item;
        item._spawnPoint = point;
        item._dbId = dbId;
        return level->Spawn(item);
    }
    engine::SceneObject* point = nullptr;
    TaskLevel* level = nullptr;
};

TEST_F(BossTemplateTest, EachBossSpawnsFromItsRowWithATreeOfGroupZero) {
    struct Case {
        int row;
        const char* name;
        int trees;
    };
    for (const Case& c : {Case{3, "Boss_01(Clone)", 1}, Case{30, "Boss_Killer(Clone)", 3}}) {
        engine::SceneObject* obj = Spawn(c.row);
        ASSERT_NE(obj, nullptr) << c.row;
        EXPECT_EQ(obj->name(), c.name);
        auto* agent = obj->GetComponent<Wexlo::AIBehaviorAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_NE(agent->TreeOfGroup(0), nullptr) << c.name;
        // The group count differs by boss, 1 for row 3 and 3 for row 30, while group 0 has to
        // exist in both.
        EXPECT_EQ(static_cast<int>(agent->_btGroups.size()), c.trees);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
    }
}

TEST_F(BossTemplateTest, TheZombieEyeLeavesItsBirthForItsTree) {
    engine::SceneObject* obj = Spawn(3);
    auto* boss = obj->GetComponent<AIBoss_ZombieEye>();
    ASSERT_NE(boss, nullptr);
    // Checked before any frame runs, so Born is the state the spawn itself leaves.
    EXPECT_EQ(boss->StateMech().CurrentState(), AI_STATE::Born);
    engine::Engine::RunSeconds(2);
    EXPECT_NE(boss->StateMech().CurrentState(), AI_STATE::Born);
    EXPECT_FALSE(boss->AcOwner()->IsInvincible());
    EXPECT_TRUE(boss->TreeOfGroup(0)->enabled());
    auto* killer = Spawn(30)->GetComponent<AIBoss_Killer>();
    ASSERT_NE(killer, nullptr);
    // No frame has run since this spawn, so both entries must already be there when Spawn returns.
    EXPECT_EQ(killer->stageShowInfos.size(), 2u);
}

}  // namespace
