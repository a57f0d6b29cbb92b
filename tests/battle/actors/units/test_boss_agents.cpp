// The boss agents: the pending event and its break window, the long hurt reaction, the kill-all of
// a boss's death, the worm's head break and its skill choice, and the ball boss's death.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameRoot.h"
#include "battle/BattleFixture.h"
#include "battle/actors/units/BossFixture.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/actors/units/bosses/AIBoss_ZombieEye.h"
#include "battle/actors/units/bosses/BossAgent_Ball.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

using battletest::Character;

using BossAgentTest = bosstest::BossTest;

// A unit whose death step leaves it as it was, listed among the living (a vehicle that cannot die).
class Wreck_BossAgents : public battletest::NotingAgent {
public:
    void OnDie(bool /*isSuicide*/) override {}
};

TEST_F(BossAgentTest, TheBreakEventStaysPendingUntilTakenAndIsNotRewrittenWhileBreaking) {
    auto boss = Boss<AIBoss_ZombieEye>();
    boss.agent->OnBorn();
    EXPECT_EQ(boss.agent->flags, std::vector<int>{16384});
    EXPECT_FALSE(boss.agent->CheckBossEventIsTrigger(HAIEventFlag_Boss::Breaking));
    boss.agent->EnterBreaking();
    EXPECT_TRUE(boss.agent->CheckBossEventIsTrigger(HAIEventFlag_Boss::Breaking));
    EXPECT_TRUE(boss.agent->CheckBossEventIsTrigger(HAIEventFlag_Boss::Breaking));  // reading keeps it

    boss.agent->BossEvent(HAIEventFlag_Boss::None);  // a consuming condition took it
    // The state is set by hand to what a tree running the break window would leave, for this is
    // what makes the second EnterBreaking leave the event alone.
    boss.agent->StateMech().SetNextState(AI_STATE::EnterBreaking, false);
    boss.agent->EnterBreaking();  // a second emptying while the window runs
    EXPECT_EQ(boss.agent->BossEvent(), HAIEventFlag_Boss::None);

    boss.agent->ExitBreaking();
    EXPECT_EQ(boss.agent->StateMech().CurrentState(), AI_STATE::ExitBreaking);
}

// Shots carry no strike, so only a boss born with an empty gauge of its kind breaks: every hit
// outside the window opens one, and the refill after it (the rescale of an empty maximum) stays empty.
TEST_F(BossAgentTest, ABossWithAnEmptyGaugeBreaksOnEachHitOutsideTheWindow) {
    // The second number is the gauge, empty from the start. Refilling it by any factor changes
    // nothing: 0.8 x 0 is still 0, so the window closes on an empty gauge again.
    auto data = Record(1000, 0);
    data->strick.sType = static_cast<int>(StrikeType::Fire);
    data->strick.sValueFactor = 0.8f;
    auto boss = Boss<AIBoss_ZombieEye>(data);
    boss.agent->OnBorn();
    auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer);
    player.pawn->InitWithData(Record(100));
    auto hit = [&] {
        boss.pawn->OnHit(player.pawn, 10, {0, 1, 0}, {0, 0, 1}, Wexlo::BodyType::Chest, nullptr, false);
    };

    // Three hits: the first opens the window, the second falls inside it and leaves the event at
    // None, the third comes after ExitBreaking and opens it anew.
    hit();
    EXPECT_EQ(boss.agent->BossEvent(), HAIEventFlag_Boss::Breaking);
    boss.agent->BossEvent(HAIEventFlag_Boss::None);  // the tree took it and runs the window
    boss.agent->StateMech().SetNextState(AI_STATE::EnterBreaking, false);
    hit();
    EXPECT_EQ(boss.agent->BossEvent(), HAIEventFlag_Boss::None);

    boss.agent->ExitBreaking();
    EXPECT_TRUE(boss.pawn->IsStricked());
    hit();
    EXPECT_EQ(boss.agent->BossEvent(), HAIEventFlag_Boss::Breaking);
}

TEST_F(BossAgentTest, ALimbBrokenDuringTheLongHurtOnlyPlaysTheLimbState) {
    auto boss = Boss<AIBoss_ZombieEye>();
    boss.agent->OnBorn();
    engine::BehaviorTree* tree = boss.agent->TreeOfGroup(0);
    ASSERT_TRUE(tree->enabled());
    // The hurt switches the tree off while it lasts and on again at its end. Started at 0 s, it
    // ends at 1.8 s and the checks at 2 s find it over; had the second call at 1 s begun it anew,
    // it would last until 2.8 s.
    boss.agent->OnTaskEnter(AI_STATE::BrokenLimb);
    EXPECT_TRUE(boss.agent->bossAgent_isPlayingHurtAnim);
    EXPECT_FALSE(tree->enabled());
    engine::Engine::RunSeconds(1);
    boss.agent->OnTaskEnter(AI_STATE::BrokenLimb);  // no second hurt: the first still ends at 1.8 s
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(boss.agent->bossAgent_isPlayingHurtAnim);
    EXPECT_TRUE(tree->enabled());
}

TEST_F(BossAgentTest, ABossDeathKillsEachLivingEnemyOnceAndSparesTheOthers) {
    auto level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    engine::Engine::RunFrames(1);
    // The level is set running first, so that the check at the end shows the boss's death stopping
    // it.
    level->StartSpawnEnemy();
    auto boss = Boss<AIBoss_ZombieEye>();
    auto soldier = Unit<BotAgent>("Soldier", Wexlo::GROUP_ID::Enemy, Record(100));
    auto second = Unit<BotAgent>("Soldier2", Wexlo::GROUP_ID::Enemy, Record(100));
    auto hostage = Unit<BotAgent>("Hostage", Wexlo::GROUP_ID::Enemy, Record(100));
    // The hostage and the ally stand in the Enemy group like the soldiers, so only their kind can
    // spare them.
    hostage.pawn->Type(SPawnType::Hostage);
    auto ally = Unit<BotAgent>("Ally", Wexlo::GROUP_ID::Enemy, Record(100));
    ally.pawn->Type(SPawnType::FriendlyForces);
    for (auto* a : {boss.agent->AcOwner(), soldier.pawn, second.pawn, hostage.pawn, ally.pawn})
        a->AIAgent()->OnBorn();
    auto wreck = Unit<Wreck_BossAgents>("Truck", Wexlo::GROUP_ID::Enemy, Record(100));
    // Birth enters the five units above among the living. The truck is not born here and is listed
    // by hand, which makes six.
    Pawn::AlivedPawns().push_back(wreck.pawn);
    int deaths = 0;
    EventDispatcher::RegEvent("OnUnitDead", engine::Delegate<MaybeOptions(bool, const MaybeOptions&)>(
                                                [&deaths](bool, const MaybeOptions&) -> MaybeOptions {
                                                    ++deaths;
                                                    return std::nullopt;
                                                }));
    ASSERT_EQ(Pawn::AlivedPawns().size(), 6u);
    // The health goes first, 10000 off 1000, then killSelf runs the death and with it the
    // kill-all.
    boss.pawn->HPChange(-10000);
    boss.pawn->killSelf();
    EXPECT_FALSE(Alive(soldier));
    EXPECT_FALSE(Alive(second));
    EXPECT_FALSE(Alive(wreck)) << "killed, it no longer counts among the living";
    EXPECT_TRUE(Alive(hostage));
    EXPECT_TRUE(Alive(ally));
    // Of six, the boss, two soldiers and the truck are gone. The count of deaths stays at 3
    // because the truck's OnDie is empty and sends no event.
    EXPECT_EQ(Pawn::AlivedPawns().size(), 2u);
    EXPECT_EQ(deaths, 3);  // the boss and the two soldiers, each once
    EXPECT_FALSE(level->IsStart());
}

TEST_F(BossAgentTest, AWormZoneBreakingBreaksTheHeadNodeOnceAndDropsItsRockets) {
    // A rocket skill and another one, both of weight 1, so either can be drawn until the head
    // breaks.
    auto worm = Boss<AIBoss_Worm>(WithSkills({std::make_shared<EquipSkill>(static_cast<int>(SkillType::RPG), 6001, 99, 0),
                                              std::make_shared<EquipSkill>(1, 6002, 99, 0)}));
    // The head node at the end of the worm's spine, and another zone on its tail.
    engine::Transform* at = &worm.obj->transform();
    for (const char* part : {"Dummy001", "Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bone001", "Bone002",
                             "Bone003", "Bone004", "Bone005", "Bone006", "Bone007", "Bone008", "Bone009", "Bone010",
                             "head_node02"}) {
        // Each part becomes the child of the one before and the pointer moves down to it, so the
        // list reads as the path from the worm to its head node, where the pointer ends.
        auto* o = engine::SceneObject::Create(part);
        o->transform().SetParent(at, false);
        at = &o->transform();
    }
    auto* head = at->gameObject()->AddComponent<Wexlo::HitTriggerAgent>();
    auto* tail = engine::SceneObject::Create("Tail");
    tail->transform().SetParent(&worm.obj->transform(), false);
    auto* tailZone = tail->AddComponent<Wexlo::HitTriggerAgent>();
    head->SetOwnerPawn(worm.pawn);
    tailZone->SetOwnerPawn(worm.pawn);
    worm.agent->OnBorn();
    // With the cooldowns cleared, a skill that is not drawn below is held back by the broken head
    // and not by its waiting time.
    worm.agent->_weaponManager->ClearAllSkillCD();

    tailZone->OnBroken(tail->transform().position());
    EXPECT_TRUE(worm.agent->HasBroken());
    EXPECT_TRUE(head->brokened);
    // Cleared by hand, or the mark from the first break would hide whether the second one sets it.
    head->brokened = false;
    tailZone->OnBroken(tail->transform().position());  // the head breaks only once
    EXPECT_FALSE(head->brokened);

    // Were the rockets still to be had at equal weight, 20 draws in a row would miss them about
    // once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(worm.agent->GetRandomSkillID(), 6002);
    worm.pawn->HPChange(-10000);  // nothing usable any more
    EXPECT_EQ(worm.agent->GetRandomSkillID(), -1);
}

TEST_F(BossAgentTest, TheWormTellsItsTreeWhereItAttacksFrom) {
    auto worm = Boss<AIBoss_Worm>();
    worm.agent->OnBorn();
    auto* point = engine::SceneObject::Create("P1")->AddComponent<AIAttackPosition>();
    worm.agent->CurrBossAttackPoint(point);  // the waiting tree has no such variable: kept only
    EXPECT_EQ(worm.agent->CurrBossAttackPoint(), point);
    EXPECT_FALSE(worm.agent->CurBt()->variables().Has("BossAttackPos"));
    // An empty reference is enough to declare the variable; from then on the setter writes to it.
    // Before that it must not add a variable to a tree that has none, as checked above.
    worm.agent->CurBt()->variables().Set("BossAttackPos", engine::Ref<engine::SceneObject>());
    worm.agent->CurrBossAttackPoint(point);
    EXPECT_EQ(worm.agent->CurBt()->GetVariable<engine::Ref<engine::SceneObject>>("BossAttackPos").get(),
              point->gameObject());
}

TEST_F(BossAgentTest, ABornBossWithoutATreeOfGroupZeroIsAProgrammingError) {
    auto boss = Unit<AIBoss_ZombieEye>("Boss", Wexlo::GROUP_ID::Enemy, Record(1000), false);
    // Set to Born by hand, since it is the end of the birth animation that looks for the tree of
    // group 0. A failed assertion throws here, so the test can catch it.
    boss.agent->StateMech().SetNextState(AI_STATE::Born, false);
    EXPECT_THROW(boss.agent->OnAniOver(), AssertException);
}

TEST_F(BossAgentTest, TheBallBossTakesTheOthersOnlyWithTwoSkillRoutines) {
    for (int routines : {1, 2}) {
        std::vector<std::shared_ptr<EquipSkill>> skills = {std::make_shared<EquipSkill>(1, 6001, 99, 0)};
        if (routines == 2) skills.push_back(std::make_shared<EquipSkill>(2, 6002, 99, 0));
        auto ball = Boss<BossAgent_Ball>(WithSkills(skills));
        auto soldier = Unit<BotAgent>("Soldier", Wexlo::GROUP_ID::Enemy, Record(100));
        ball.agent->OnBorn();
        soldier.agent->OnBorn();
        // Makes sure the two passes differ where they should: the agent's list holds as many
        // skills as the record was given.
        ASSERT_EQ(ball.agent->_weaponManager->SkillList().size(), static_cast<size_t>(routines));
        ball.pawn->HPChange(-10000);
        ball.pawn->killSelf();
        EXPECT_EQ(Alive(soldier), routines == 1) << routines << " routines";
        // The soldier who survived the first pass would otherwise still be listed during the
        // second.
        Pawn::AlivedPawns().clear();
    }
}

}  // namespace
