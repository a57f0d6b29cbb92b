// The behaviour agent: birth with and without a born animation, its trees, and the event timers
// armed by its cycles and by the player's events.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/stage/ActorData.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;
using Agent = Wexlo::AIBehaviorAgent;
using F = HAIEventFlag;

class BehaviorAgentTest : public BattleTest {
protected:
    battletest::Character<Agent> Soldier(bool bornAnim) {
        auto c = MakeCharacter<Agent>("Soldier", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
            auto* tree = o->AddComponent<engine::BehaviorTree>();
            tree->startWhenEnabled = false;
            tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
        });
        auto data = Record(100);
        data->needBornAnim(bornAnim);
        c.pawn->InitWithData(data);
        return c;
    }
    static bool On(const Agent* a, F flag) { return a->Timer(flag) && a->Timer(flag)->IsTrigger(); }
};

TEST_F(BehaviorAgentTest, ABornAnimationHoldsTheTreeUntilItEnds) {
    auto c = Soldier(true);
    engine::BehaviorTree* zero = c.agent->TreeOfGroup(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Inactive);
    c.agent->OnBorn();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Born);
    EXPECT_EQ(c.agent->CurBt(), nullptr);
    c.agent->OnAniOver();
    EXPECT_EQ(c.agent->CurBt(), zero);
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Running);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Idle);
    c.agent->OnAniOver();  // no longer Born and a tree runs: nothing
    c.agent->DisableAI();
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Inactive);
    c.agent->EnableAI();
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Running);
}

TEST_F(BehaviorAgentTest, WithoutABornAnimationGroupZeroStartsAtBirth) {
    auto c = Soldier(false);
    c.agent->OnBorn();
    ASSERT_NE(c.agent->CurBt(), nullptr);
    EXPECT_EQ(c.agent->CurBt()->state(), engine::BehaviorTree::State::Running);
}

TEST_F(BehaviorAgentTest, CyclesFireEveryTenAndFifteenSeconds) {
    auto c = Soldier(false);
    c.agent->_curSkillType = SkillType::Grenade;
    Wexlo::BotAIConfig config;
    auto helper = std::make_shared<HAIConfigHelper>();
    helper->aiConfig = &config;
    c.agent->_aiHelper = helper;
    c.agent->OnBorn();
    engine::Engine::RunSeconds(9.5);
    EXPECT_FALSE(On(c.agent, F::ActiveThrowGrenade));
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(On(c.agent, F::ActiveThrowGrenade));  // the 10 s cycle
    EXPECT_FALSE(On(c.agent, F::ActiveAssault));
    engine::Engine::RunSeconds(5);
    EXPECT_TRUE(On(c.agent, F::ActiveAssault));  // the 15 s cycle
}

struct EventCase {
    const char* name;
    std::vector<PlayerEvent> events;
    std::vector<F> on;
    std::vector<F> off;
};

TEST_F(BehaviorAgentTest, PlayerEventsArmTheirTimers) {
    const std::vector<EventCase> cases = {
        {"aiming", {PlayerEvent::AimingStart}, {F::AvoidAim}, {F::AvoidShooting}},
        {"aiming ended", {PlayerEvent::AimingStart, PlayerEvent::AimingEnd}, {}, {F::AvoidAim}},
        {"shooting", {PlayerEvent::StartShootting, PlayerEvent::ShootingSound}, {F::AvoidShooting, F::PlayerAttack}, {}},
        {"grenade and rocket", {PlayerEvent::ThrowGrenade, PlayerEvent::LaunchRocket}, {F::AvoidGrenade, F::AvoidRocket}, {}},
        {"crouch then stand", {PlayerEvent::Crouch, PlayerEvent::Stand}, {}, {F::PlayerCrouching}},
        {"health 2 after 3", {PlayerEvent::InHealth3, PlayerEvent::InHealth2}, {F::InHealth1, F::InHealth2}, {F::InHealth3}},
        {"health 0", {PlayerEvent::InHealth3, PlayerEvent::InHealth0}, {}, {F::InHealth1, F::InHealth2, F::InHealth3}},
        {"lansquenet order then end", {PlayerEvent::OrderLansquenetAttack, PlayerEvent::EndLansquenetAttack},
         {F::EndLansquenetAttack}, {F::OrderLansquenetAttack}},
        {"warning", {PlayerEvent::TrigerWarning}, {F::PlayerTrigerWarning}, {}},
        {"weapon change does nothing", {PlayerEvent::StartChangeWeapon}, {}, {F::AvoidAim, F::AvoidShooting}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = Soldier(false);
        c.agent->OnBorn();
        for (auto e : k.events) c.agent->OnPlayerEvent(nullptr, e);
        engine::Engine::RunFrames(1);
        for (auto f : k.on) EXPECT_TRUE(On(c.agent, f)) << static_cast<int>(f);
        for (auto f : k.off) EXPECT_FALSE(On(c.agent, f)) << static_cast<int>(f);
    }
}

TEST_F(BehaviorAgentTest, AnAvoidFlagPassesOnlyItsChanceAndWaitsItsReaction) {
    auto c = Soldier(false);
    Wexlo::BotAIConfig config;
    config.fAvoidAimingReactionTime = 1.5f;
    config.fAvoidAimingProbability = 0;  // never passes
    c.agent->_botAIConfig = &config;
    c.agent->OnBorn();
    c.agent->OnPlayerEvent(nullptr, PlayerEvent::AimingStart);
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(c.agent->CheckEventIsTrigger(F::AvoidAim));
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(On(c.agent, F::AvoidAim));
    EXPECT_FALSE(c.agent->CheckEventIsTrigger(F::AvoidAim));
    EXPECT_FALSE(On(c.agent, F::AvoidAim));  // the failed draw reset it
    config.fAvoidAimingProbability = 1;
    c.agent->OnPlayerEvent(nullptr, PlayerEvent::AimingStart);
    engine::Engine::RunSeconds(2);
    EXPECT_TRUE(c.agent->CheckEventIsTrigger(F::AvoidAim));
    EXPECT_TRUE(c.agent->CheckEventIsTrigger(F::AvoidAim));  // not reset by a pass
    EXPECT_FLOAT_EQ(c.agent->GetReactionTime(F::AvoidAim), 1.5f);
    EXPECT_FLOAT_EQ(c.agent->GetReactionTime(F::Idle), 0);
}

}  // namespace
