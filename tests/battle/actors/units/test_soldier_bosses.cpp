// The bosses on the soldier agent: phases and stages by health, the killer's show and its poison
// grenades, Huar's blast and countdown, the eye's floor and steps, the kill-all outside challenge
// mode, and the escape timer.
#include <gtest/gtest.h>

#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/BossFixture.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/actors/units/bosses/AIBoss_Black.h"
#include "battle/actors/units/bosses/AIBoss_Eye.h"
#include "battle/actors/units/bosses/AIBoss_Huar.h"
#include "battle/actors/units/bosses/AIBoss_Killer.h"
#include "battle/actors/units/bosses/AIBoss_MrJ.h"
#include "battle/actors/units/bosses/BossEscapeTimer.h"
#include "battle/scripting/skills/SkillType.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"

namespace {

using battletest::Character;

// Every test starts with a registered local player whose agent notes the hits it takes. Bosses
// look for that player, so it must exist before they are made.
class SoldierBossTest : public bosstest::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
        player.pawn->InitWithData(Record(500));
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    }
    // Trees for groups 0 to 2 beside the default one, each with the variables the bosses write.
    template <class Agent>
    Character<Agent> PhasedBoss() {
        auto c = Boss<Agent>(Record(1000));
        // The loop starts at 1 because Boss already brings the tree of group 0. Each added tree
        // holds a single Wait, so whatever changes in a test comes from the agent's own code.
        for (int group = 1; group < 3; ++group) {
            auto* t = c.obj->template AddComponent<engine::BehaviorTree>();
            t->group = group;
            // An added tree must not run by itself; the boss decides which group is active.
            t->startWhenEnabled = false;
            t->Load({{"variables", {{{"name", "IsThrowPoison"}, {"type", "Bool"}}, {{"name", "Route"}, {"type", "GameObject"}}}},
                     {"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
        }
        // Called after the loop so that the agent finds the new trees; the tests rely on
        // TreeOfGroup(1) afterwards.
        c.agent->InitBehaviorTree();
        return c;
    }
    // HPChange takes a difference, so the target is turned into one: with a maximum of 1000, going
    // from 500 to a share of 0.4 gives 400 - 500 = -100.
    static void SetHealth(ActionController* pawn, float share) {
        pawn->HPChange(pawn->HitPoint().Max() * share - pawn->HitPoint().Value());
    }
    Character<battletest::NotingPlayer> player;
};

TEST_F(SoldierBossTest, HalfHealthIsStillTheKillersFirstPhaseButHuarsSecondStage) {
    auto killer = PhasedBoss<AIBoss_Killer>();
    auto huar = PhasedBoss<AIBoss_Huar>();
    killer.agent->OnBorn();
    huar.agent->OnBorn();
    // Exactly half is the boundary case: the killer changes only below it, while Huar already
    // changes at it.
    SetHealth(killer.pawn, 0.5f);
    SetHealth(huar.pawn, 0.5f);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(killer.agent->CurrentBehaviorType(), AIBoss_Killer::BehaviorType::Phase1);
    EXPECT_EQ(killer.agent->playShowState, AIBoss_Killer::PlayShowState::None);
    EXPECT_EQ(huar.agent->CurBehaviorState(), AIBoss_Huar::BehaviorState::Stage2);
    EXPECT_EQ(huar.agent->CurBt(), huar.agent->TreeOfGroup(1));

    // Below half the killer turns to the player, holds its show, then fights in phase 2.
    player.obj->transform().setPosition({10, 0, 0});
    // One show of 1 s sets how long the killer holds between its turn and phase 2.
    killer.agent->stageShowInfos = {{"", 1.0f}};
    SetHealth(killer.pawn, 0.4f);
    // Two frames turn it by 10 degrees at most, so the killer is caught while still turning, with
    // its first tree already switched off.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(killer.agent->playShowState, AIBoss_Killer::PlayShowState::RotateTowards);
    EXPECT_FALSE(killer.agent->TreeOfGroup(0)->enabled());
    engine::Engine::RunSeconds(8);  // a half turn at 5 degrees a frame, then the 1 s show
    EXPECT_EQ(killer.agent->CurrentBehaviorType(), AIBoss_Killer::BehaviorType::Phase2);
    EXPECT_EQ(killer.agent->CurBt(), killer.agent->TreeOfGroup(1));
    // The player stands on the x axis, so a forward x near 1 means that the turn ended facing it.
    EXPECT_NEAR(killer.agent->transform().forward().x, 1, 0.01f);
}

TEST_F(SoldierBossTest, InPhaseTwoTheSixthGrenadeIsPoison) {
    auto killer = PhasedBoss<AIBoss_Killer>();
    killer.agent->OnBorn();
    // The phase is set directly, with health still full, so no show comes before the grenades.
    killer.agent->ChangeBehavior(AIBoss_Killer::BehaviorType::Phase2);
    for (int i = 1; i <= 5; ++i) killer.agent->UseSkillByType(SkillType::Grenade, nullptr);
    EXPECT_FALSE(killer.agent->IsThrowPoison());
    killer.agent->UseSkillByType(SkillType::Grenade, nullptr);
    EXPECT_TRUE(killer.agent->IsThrowPoison());
    EXPECT_TRUE(killer.agent->ChangeBehavior(AIBoss_Killer::BehaviorType::Phase2));  // already there
}

TEST_F(SoldierBossTest, HuarBlowsUpOnceAndOnlyOnItsLastStageRoute) {
    auto huar = PhasedBoss<AIBoss_Huar>();
    huar.agent->OnBorn();
    // The path's end alone does nothing: without _isInMoveToBoom it is an ordinary route that
    // finished.
    huar.agent->OnWayPointTrigger(WayPointTriggerType::MovePathEnd, nullptr, {});
    EXPECT_FALSE(huar.agent->_isBoomed);
    EXPECT_TRUE(player.pawn->IsAlived());

    // Set by hand in place of playing through to the last stage, so the same trigger now leads to
    // the blast.
    huar.agent->_isInMoveToBoom = true;
    // With this floor an ordinary hit would leave the player at 1, so its death below shows that
    // the blast gets past the floor.
    player.pawn->_hitPoint.SetMinValue(1);  // a boss stage keeps the player alive through hits
    huar.agent->OnWayPointTrigger(WayPointTriggerType::MovePathEnd, nullptr, {});
    huar.agent->TimeOverHandler();  // the countdown ending as well
    EXPECT_TRUE(huar.agent->_isBoomed);
    EXPECT_FALSE(huar.obj->activeSelf());
    EXPECT_FALSE(player.pawn->IsAlived());
    // Both the route's end and the countdown asked for the blast, but _isBoomed lets one through,
    // so the player notes a single hit.
    EXPECT_EQ(player.agent->Count("hit 10000 strike 0x0"), 1);
}

TEST_F(SoldierBossTest, ChallengeModeSparesTheOthersWhenASoldierBossDies) {
    // The mode lives in a singleton that outlasts the test, so the old value is kept and put back.
    const auto before = GlobalMiscData::Instance()._gameMode;
    for (auto mode : {GlobalMiscData::GameMode::Challenge, before}) {
        GlobalMiscData::Instance()._gameMode = mode;
        auto black = Boss<AIBoss_Black>(Record(100));
        auto soldier = Unit<BotAgent>("Soldier", Wexlo::GROUP_ID::Enemy, Record(100));
        black.agent->OnBorn();
        soldier.agent->OnBorn();
        black.pawn->HPChange(-100);
        black.pawn->killSelf();
        // One check covers both passes: the soldier must live in Challenge mode and die with the
        // boss in the other.
        EXPECT_EQ(Alive(soldier), mode == GlobalMiscData::GameMode::Challenge);
        // The soldier spared in the Challenge pass would otherwise still be listed as alive when
        // the next boss dies.
        Pawn::AlivedPawns().clear();
    }
    GlobalMiscData::Instance()._gameMode = before;
}

TEST_F(SoldierBossTest, TheEyeLocksItsBloodOnceAndIgnoresHitsFromItsSecondStep) {
    auto eye = PhasedBoss<AIBoss_Eye>();
    eye.agent->OnBorn();
    EXPECT_FLOAT_EQ(eye.pawn->HitPoint().Min(), 1);
    // Sends a hit through the agent. With damage 0 it takes no health and only makes OnHit judge
    // the health already left.
    auto hit = [&](float damage) {
        eye.agent->OnHit(player.pawn, damage, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::Fire, 50, false);
    };
    // 0.1 of 1000 is 100, under the limit of 0.15, which is 150.
    SetHealth(eye.pawn, 0.1f);
    hit(0);  // below 0.15: step 1
    EXPECT_EQ(eye.agent->_stepAI, 1);
    EXPECT_EQ(eye.agent->CurBt(), eye.agent->TreeOfGroup(1));
    hit(5000);  // lethal: the lock is used
    EXPECT_TRUE(eye.agent->hasSetInvincibale);
    // The invincibility won by the lock is taken off so that the next loss reaches the health and
    // tests the floor alone.
    eye.pawn->SetInvincible(false, 0);
    eye.pawn->HPChange(-10000);  // the floor holds it at 1
    EXPECT_FLOAT_EQ(eye.pawn->HitPoint().Value(), 1);
    hit(0);  // fewer than 2 left: step 2
    EXPECT_EQ(eye.agent->_stepAI, 2);
    // The floor would keep the eye alive in any case, so survival does not prove that a hit was
    // ignored. An unchanged strike value does, as each hit carries 50 strike.
    const float strike = eye.pawn->StrickPoint().Value();
    hit(5000);
    EXPECT_FLOAT_EQ(eye.pawn->StrickPoint().Value(), strike);
    EXPECT_TRUE(eye.pawn->IsAlived());
}

TEST_F(SoldierBossTest, TheEscapeTimerWithoutAnEventSendsTheBossAwayOnce) {
    auto mrj = Boss<AIBoss_MrJ>(Record(100));
    auto* timer = mrj.obj->AddComponent<BossEscapeTimer>();
    mrj.agent->OnBorn();
    engine::Engine::RunFrames(2);
    int lows = 0;
    EventDispatcher::RegEvent("HitPointLowEvent", engine::Delegate<MaybeOptions(bool, const MaybeOptions&)>(
                                                      [&lows](bool, const MaybeOptions&) -> MaybeOptions {
                                                          ++lows;
                                                          return std::nullopt;
                                                      }));
    SetHealth(mrj.pawn, 0.4f);
    // Health stays low for the whole second, so a count of 1 shows that the event is not sent
    // again on later frames.
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(timer->eventID, 0);
    EXPECT_EQ(lows, 1);
    EXPECT_EQ(mrj.agent->_currentGroupType, AIBoss_MrJ::BehaviorTreeGroup::Escape);
}

}  // namespace
