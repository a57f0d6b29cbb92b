// Target-choice tasks: the priority digits with their faction and distance rules, the watches for
// kinds not present yet, and the seekers that always choose the player.
#include <gtest/gtest.h>

#include "battle/actors/units/BotAgent.h"
#include "battle/interface/AIState.h"
#include "battle/scripting/tasks/SeekEnemy_Bot.h"
#include "battle/scripting/tasks/SeekEnemy_Lansquenet.h"
#include "battle/scripting/tasks/SeekSpecifiedBot.h"
#include "battle/scripting/tasks/SetAttackTarget.h"
#include "battle/scripting/tasks/TaskFixture.h"

namespace {

using engine::BehaviorTree;

template <class Agent>
class TargetChoiceOn : public tasktest::BasicTaskTest<Agent> {
protected:
    void SetUp() override {
        tasktest::BasicTaskTest<Agent>::SetUp();
        this->config.fSeekEnemyTime = 1;
    }
    // A living unit of the kind `metres` ahead of the unit.
    Pawn* Spawn(SPawnType kind, float metres, int faction = 0) {
        auto c = this->MakeCharacter("Unit", Wexlo::GROUP_ID::FriendlyForces);
        c.pawn->InitWithData(this->Record(100));
        c.pawn->Type(kind);
        c.pawn->faction(faction);
        c.obj->transform().setPosition({0, 0, metres});
        Pawn::AlivedPawns().emplace_back(c.pawn);
        return c.pawn;
    }
};
// The tasks on a soldier, whose tree a watch wakes; and on a plain behaviour agent, whose it does not.
class TargetChoiceTest : public TargetChoiceOn<BotAgent> {};
class PlainUnitTargetChoiceTest : public TargetChoiceOn<battletest::NotingAgent> {};

TEST_F(TargetChoiceTest, PriorityDigitsChooseByKindDistanceAndFaction) {
    config.fAttackPriority = 21;
    struct Case {
        const char* what;
        float metres;
        int faction;
        bool friendChosen;
    };
    for (const Case& c : {Case{"friend at 80 m", 80, 0, true}, Case{"friend at 120 m", 120, 0, false},
                          Case{"friend of the unit's faction", 80, 1, false}}) {
        Pawn::AlivedPawns().clear();
        unit.pawn->faction(1);
        Pawn* ally = Spawn(SPawnType::FriendlyForces, c.metres, c.faction);
        unit.agent->Target(nullptr);
        auto* task = Run<SetAttackTarget>("SetAttackTarget");
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(unit.agent->Target(), c.friendChosen ? ally : static_cast<Pawn*>(player.pawn)) << c.what;
        EXPECT_EQ(task->attackPriority, 21);
        EXPECT_EQ(RunUntilDone(5), 1) << c.what;  // fSeekEnemyTime
        EXPECT_TRUE(task->isFindTarget);
    }
}

TEST_F(TargetChoiceTest, AMissingKindIsWatchedForWhileTheTaskRuns) {
    config.fAttackPriority = 3;
    config.fSeekEnemyTime = 5;
    auto* task = Run<SetAttackTarget>("SetAttackTarget");
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::ProtectPeople));
    EXPECT_EQ(task->WaitingCount(), 1);
    ui->currentState = 0;  // so the next look shows the banner again
    engine::Engine::RunFrames(12);  // 1.5 s: looked again
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::ProtectPeople));

    // A civilian appears: the watch wakes the tree but does not target it.
    Pawn* civilian = Spawn(SPawnType::People, 10);
    tree->DisableBehavior(true);
    unit.agent->CurBt(tree);
    engine::Engine::RunFrames(8);
    EXPECT_EQ(task->WaitingCount(), 0);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    EXPECT_NE(unit.agent->Target(), civilian);
    EXPECT_EQ(RunUntilDone(5), 5);  // fSeekEnemyTime; the task itself found nothing
    EXPECT_FALSE(task->isFindTarget);

    // A digit that names no kind fails at once and watches nothing.
    config.fAttackPriority = 83;
    task = Run<SetAttackTarget>("SetAttackTarget");
    EXPECT_EQ(task->WaitingCount(), 0);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Completed);
}

TEST_F(PlainUnitTargetChoiceTest, AWatchThatFindsItsKindLeavesANonSoldiersTreeAsleep) {
    config.fAttackPriority = 3;
    config.fSeekEnemyTime = 5;
    auto* task = Run<SetAttackTarget>("SetAttackTarget");
    ASSERT_EQ(task->WaitingCount(), 1);
    Spawn(SPawnType::People, 10);
    tree->DisableBehavior(true);
    unit.agent->CurBt(tree);
    engine::Engine::RunFrames(8);
    EXPECT_EQ(task->WaitingCount(), 0);  // found: the watch ended
    EXPECT_EQ(tree->state(), BehaviorTree::State::Paused);
}

TEST_F(TargetChoiceTest, ADeadSoldiersWatchesStop) {
    config.fAttackPriority = 4;
    config.fSeekEnemyTime = 10;
    auto* task = Run<SetAttackTarget>("SetAttackTarget");
    ASSERT_EQ(task->WaitingCount(), 1);
    Kill(unit.pawn);
    ui->currentState = 0;  // a later look would show the banner again
    engine::Engine::RunFrames(9);  // past the next look
    EXPECT_EQ(task->WaitingCount(), 0);
    EXPECT_EQ(ui->currentState, 0);  // no look after the death

    // The watches also end with the task.
    unit.pawn->InitWithData(Record(100));
    task = Run<SetAttackTarget>("SetAttackTarget");
    ASSERT_EQ(task->WaitingCount(), 1);
    tree->DisableBehavior(false);
    ui->currentState = 0;
    engine::Engine::RunFrames(20);
    EXPECT_EQ(ui->currentState, 0);
}

TEST_F(TargetChoiceTest, ThePlayerSeekersChooseThePlayerAndReportAfterTheirTime) {
    auto* seek = Run<Wexlo::SeekEnemy_Bot>("Wexlo.SeekEnemy_Bot", {{"duraion", 2}, {"evtFlags", {5}}});
    ASSERT_NE(seek, nullptr);
    EXPECT_EQ(unit.agent->Target(), player.pawn);
    EXPECT_EQ(RunUntilDone(5), 2);
    EXPECT_TRUE(seek->_isFindTarget);

    // A fired flag makes the result a failure once the time is over.
    tree->logTaskChanges = true;
    Run<Wexlo::SeekEnemy_Bot>("Wexlo.SeekEnemy_Bot", {{"duraion", 1}, {"evtFlags", {5}}});
    unit.agent->Timer(HAIEventFlag::ActiveShooting)->ScheduleAfterDelay(0, 100, false, nullptr);
    unit.agent->Timer(HAIEventFlag::ActiveShooting)->OnTick(0);
    RunUntilDone(5);
    EXPECT_EQ(tree->taskLog().back(), "end Wexlo.SeekEnemy_Bot Failure");

    unit.agent->Target(nullptr);
    Run<Wexlo::SeekEnemyOnlySetPawn_Bot>("Wexlo.SeekEnemyOnlySetPawn_Bot");
    EXPECT_EQ(unit.agent->Target(), player.pawn);
    auto* boss = Run<Wexlo::SeekEnemy_Boss>("Wexlo.SeekEnemy_Boss", {{"duraion", 1}});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(RunUntilDone(5), 1);
    EXPECT_EQ(tree->taskLog().back(), "end Wexlo.SeekEnemy_Boss Success");
}

TEST_F(TargetChoiceTest, KindSeekersTargetTheFirstOfTheKindAndFailOnADeadOne) {
    tree->logTaskChanges = true;
    Pawn::AlivedPawns().clear();
    Pawn::AlivedPawns().emplace_back(unit.pawn);
    unit.pawn->Type(SPawnType::Assault);
    Run<SeekSpecifiedBot>("SeekSpecifiedBot", {{"specifieldType", 3}});
    EXPECT_EQ(unit.agent->Target(), unit.pawn);  // no self test
    Pawn* hostage = Spawn(SPawnType::Hostage, 200);
    Run<SeekSpecifiedBot>("SeekSpecifiedBot", {{"specifieldType", 9}});
    EXPECT_EQ(unit.agent->Target(), hostage);  // no distance test
    Kill(hostage);
    EXPECT_EQ(RunUntilDone(5), 1);
    EXPECT_EQ(tree->taskLog().back(), "end SeekSpecifiedBot Failure");

    auto* lans = Run<SeekEnemy_Lansquenet>("SeekEnemy_Lansquenet");
    ASSERT_NE(lans, nullptr);
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Aim);
    EXPECT_EQ(RunUntilDone(5), 1);
    EXPECT_EQ(tree->taskLog().back(), "end SeekEnemy_Lansquenet Failure");
}

}  // namespace
