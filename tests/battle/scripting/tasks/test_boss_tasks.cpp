// The boss trees' tasks: the consuming boss checks, the interruptible stand that leaves the event
// pending, and the worm's choice of its next attack position.
#include <gtest/gtest.h>

#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/conditions/BossChecks.h"
#include "battle/scripting/tasks/posture/PostureTasks.h"
#include "battle/scripting/tasks/seek/SeekAttackposWormBoss.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/waypoints/SpawnPoint.h"

namespace {

using engine::TaskStatus;

class BossTaskTest : public tasktest::BasicTaskTest<AIBoss_Worm> {
protected:
    // Level 0 of the worm's spawn point with positions at the given x.
    std::vector<AIAttackPosition*> Level(std::initializer_list<float> xs) {
        auto* spawn = engine::SceneObject::Create("Spawn")->AddComponent<SpawnPoint>();
        spawn->attackPositionSets.emplace_back();
        std::vector<AIAttackPosition*> out;
        for (float x : xs) {
            auto* o = engine::SceneObject::Create("P" + std::to_string(static_cast<int>(x)));
            o->transform().setPosition({x, 0, 0});
            out.push_back(o->AddComponent<AIAttackPosition>());
            spawn->attackPositionSets[0].attackPositions.push_back(o);
        }
        unit.agent->spawnPos = spawn;
        return out;
    }
};

TEST_F(BossTaskTest, TheBossChecksConsumeAMatchingEventAndLeaveOthers) {
    for (const char* task : {"CheckEventFlag_Boss", "CheckBreaking"}) {
        unit.agent->BossEvent(HAIEventFlag_Boss::Breaking);
        Run<CheckEventFlag_Boss>(task, {{"_flag", 1}});  // Attack: no match
        EXPECT_EQ(tree->Result(), TaskStatus::Failure) << task;
        EXPECT_EQ(unit.agent->BossEvent(), HAIEventFlag_Boss::Breaking);
        Run<CheckEventFlag_Boss>(task, {{"_flag", 3}});
        EXPECT_EQ(tree->Result(), TaskStatus::Success) << task;
        EXPECT_EQ(unit.agent->BossEvent(), HAIEventFlag_Boss::None);
    }
}

TEST_F(BossTaskTest, TheBossStandEndsOnItsFlagAndLeavesItPending) {
    Run<Stand_Boss>("Stand_Boss", {{"duration", 10}, {"bossFlags", {3}}});
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Running);
    unit.agent->EnterBreaking();
    RunUntilDone(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_EQ(unit.agent->BossEvent(), HAIEventFlag_Boss::Breaking);
}

TEST_F(BossTaskTest, TheWormMovesToAnotherFreePositionOfTheFirstLevel) {
    auto* cover = engine::SceneObject::Create("Bunker0")->AddComponent<Bunker>();
    auto positions = Level({0, 5});
    unit.agent->CurrBossAttackPoint(positions[0]);
    Run<SeekAttackposWormBoss>("SeekAttackposWormBoss");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);  // the player stands at no cover

    player.agent->GetMoveInfo().curBunker = cover;
    for (int i = 0; i < 5; ++i) {
        unit.agent->CurrBossAttackPoint(positions[0]);
        Run<SeekAttackposWormBoss>("SeekAttackposWormBoss");
        EXPECT_EQ(tree->Result(), TaskStatus::Success);
        EXPECT_EQ(unit.agent->CurrBossAttackPoint(), positions[1]);
        EXPECT_EQ(unit.agent->Target(), player.pawn);
    }
    // Taken by another unit: nothing to choose.
    unit.agent->CurrBossAttackPoint(positions[0]);
    positions[1]->WillBeUsed(true);
    EXPECT_EQ(SeekAttackposWormBoss::ChoosePosition(unit.agent->spawnPos.get(), positions[0]), nullptr);
}

TEST_F(BossTaskTest, AWormWhoseOnlyPositionIsItsOwnFindsNone) {
    auto positions = Level({3});
    EXPECT_EQ(SeekAttackposWormBoss::ChoosePosition(unit.agent->spawnPos.get(), positions[0]), nullptr);
    EXPECT_EQ(SeekAttackposWormBoss::ChoosePosition(unit.agent->spawnPos.get(), nullptr), positions[0]);
    EXPECT_EQ(SeekAttackposWormBoss::ChoosePosition(nullptr, nullptr), nullptr);
}

}  // namespace
