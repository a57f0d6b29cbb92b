// The melee fighter: its flinch and speed-up on hits, its own hurt wait, the switch to its second
// tree, its ways off vehicles and the freeze after the game ends; dogs never flinch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/scripting/waypoints/WayPointTrigger_Kill_Zombie.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using battletest::BattleTest;

// Unlike a bare character, a Fighter() comes back initialised and born, with tree 0 as its first
// tree and tree 1 waiting for the switch. Tests change `data` before they call it, and then drive
// the fighter through Hit() or straight through the agent's methods.
class MeleeAgentTest : public BattleTest {
protected:
    // A fighter with waiting trees of groups 0 and 1, optionally on a navigation agent.
    template <class Agent = MeleeAgent>
    battletest::Character<Agent> Fighter(bool navigates = true) {
        auto c = MakeCharacter<Agent>("Zombie", Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
            for (int group : {0, 1}) {
                auto* tree = o->AddComponent<engine::BehaviorTree>();
                // The group is what TreeOfGroup() later finds the tree by, so the two trees must
                // not share a number.
                tree->group = group;
                tree->startWhenEnabled = false;
                tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
            }
            o->AddComponent<engine::Animator>();
            o->AddComponent<AniAgent>();
            // Without these two the fighter has no speed to set and no move agent, which is the
            // case the hurt-wait test checks separately.
            if (navigates) {
                o->AddComponent<engine::NavMeshAgent>();
                o->AddComponent<BotMoveAgent>();
            }
        });
        // The row and the record have to be in place before InitBot() and OnBorn(), which run last
        // and in this order.
        c.agent->_botAIConfig = &config;
        c.pawn->InitWithData(data);
        c.agent->InitBot();
        c.agent->OnBorn();
        return c;
    }
    template <class Agent>
    static void Hit(battletest::Character<Agent>& c, float damage) {
        // A chest hit from nobody. The damage is the only thing that varies, and with `chestBeHit`
        // at 1 it is taken off unscaled.
        c.agent->OnHit(nullptr, damage, engine::Vector3(0), engine::Vector3(0, 0, 1), Wexlo::BodyType::Chest, nullptr,
                       false, StrikeType::None, 0, false);
    }
    template <class Agent>
    static std::string LastFade(battletest::Character<Agent>& c) {
        // The newest animation request stands for what the fighter shows now. With no request yet,
        // the result is an empty string.
        const auto& r = c.obj->template GetComponent<engine::Animator>()->requests();
        return r.empty() ? std::string() : r.back().name;
    }

    Wexlo::BotAIConfig config;
    std::shared_ptr<ActorData> data = [] {
        auto d = Record(100);
        // The two speeds differ clearly, so `defaultSpeed` tells which one is in use: 2 at first,
        // 5 after the speed-up.
        d->speed = 2;
        d->speed2 = 5;
        d->chestBeHit = 1;
        return d;
    }();
};

TEST_F(MeleeAgentTest, FlinchesByChanceAndDogsNever) {
    struct Case {
        int chance;
        bool dog;
        bool flinches;
    };
    // Chances of 0 and 100 take the luck out of the roll. The dog gets 100 as well, so its calm
    // comes from its kind and not from the chance.
    for (const Case& k : {Case{0, false, false}, Case{100, false, true}, Case{100, true, false}}) {
        SCOPED_TRACE(std::to_string(k.chance) + (k.dog ? " dog" : ""));
        // A generic lambda, because a dog and a plain fighter come as different Character types.
        auto run = [&](auto c) {
            c.agent->BeHurtChance = k.chance;
            for (int i = 0; i < 3; ++i) {
                Hit(c, 1);
                EXPECT_EQ(c.agent->StateMech().CurrentState() == AI_STATE::BeHit, k.flinches);
                // Lets the hurt run out, so the next hit is judged afresh. Three hits of 1 leave
                // 97 points, far from death.
                engine::Engine::RunSeconds(1);
            }
        };
        if (k.dog) run(Fighter<MeleeAgent_dog>());
        else run(Fighter());
    }
}

TEST_F(MeleeAgentTest, AHitDuringTheHurtNeitherFlinchesAgainNorSpeedsUp) {
    // Sets the speed-up at half of the 100 points.
    data->CSpeed_health = 0.5f;
    auto c = Fighter();
    c.agent->BeHurtChance = 100;
    Hit(c, 10);
    engine::Engine::RunSeconds(0.25f);
    // 100 - 10 - 60 leaves 30, under the limit of 50, yet the speed stays 2 because the hurt is
    // still playing.
    Hit(c, 60);  // below half, but inside the first hurt
    EXPECT_FLOAT_EQ(c.agent->_botMoveAgent->defaultSpeed, 2);
    // 0.625 s after the first hit the half-second wait is over. Restarted by the second hit, it
    // would have lasted until 0.75 s and the state would still be BeHit.
    engine::Engine::RunSeconds(0.375f);  // the first wait was not restarted
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_EQ(LastFade(c), "Base.Move.0");
    EXPECT_FALSE(c.agent->_isPlayingHurtAnim);
}

TEST_F(MeleeAgentTest, BadlyWoundedItRunsAtItsSecondSpeed) {
    data->CSpeed_health = 0.5f;
    auto c = Fighter();
    // 60 points are left, still above half, so the speed stays 2. The next hit of 20 leaves 40 and
    // crosses the limit.
    Hit(c, 40);
    EXPECT_FLOAT_EQ(c.agent->_botMoveAgent->defaultSpeed, 2);
    // Gets the first hurt out of the way, since a hit inside it would not speed the fighter up.
    engine::Engine::RunSeconds(1);
    Hit(c, 20);
    EXPECT_FLOAT_EQ(c.agent->_botMoveAgent->defaultSpeed, 5);
    EXPECT_EQ(c.agent->_randMoveIdx, 1);
}

TEST_F(MeleeAgentTest, TheHurtWaitRestartsAndEndsInMoveUnlessDead) {
    auto walker = Fighter();
    // Entered directly, so the flinch chance plays no part. The navigation speed drops to 0 for
    // the wait and returns to 2 with Move.
    walker.agent->EnterHurtState(nullptr);
    EXPECT_EQ(walker.agent->StateMech().CurrentState(), AI_STATE::BeHit);
    EXPECT_FLOAT_EQ(walker.obj->GetComponent<engine::NavMeshAgent>()->speed, 0);
    engine::Engine::RunSeconds(0.25f);
    // Replaces the wait already running. The first would have ended at 0.5 s, but at 0.75 s the
    // fighter is still hurt, and the new wait ends at 1.25 s.
    walker.agent->EnterLimbState("Base.Hurt.hit_break_R", nullptr);  // a second of its own
    engine::Engine::RunSeconds(0.5f);
    EXPECT_EQ(walker.agent->StateMech().CurrentState(), AI_STATE::BeHit);
    engine::Engine::RunSeconds(0.625f);
    EXPECT_EQ(walker.agent->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_FLOAT_EQ(walker.obj->GetComponent<engine::NavMeshAgent>()->speed, 2);

    // Without a navigation agent the state stands until the wait ends.
    auto still = Fighter(false);
    const AI_STATE before = still.agent->StateMech().CurrentState();
    still.agent->EnterHurtState(nullptr);
    EXPECT_EQ(still.agent->StateMech().CurrentState(), before);
    engine::Engine::RunSeconds(0.625f);
    EXPECT_EQ(still.agent->StateMech().CurrentState(), AI_STATE::Move);

    // Dying in the wait: no state or animation changes afterwards, and no callback.
    auto dying = Fighter();
    bool called = false;
    dying.agent->EnterHurtState([&] { called = true; });
    Hit(dying, 1000);
    // Taken after the fatal hit, so it names the death's animation. A wait that still ended in
    // Move would replace it.
    const std::string fade = LastFade(dying);
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(LastFade(dying), fade);
}

TEST_F(MeleeAgentTest, AHurtWithACallbackEndsDeadAndCallsIt) {
    auto c = Fighter();
    bool called = false;
    // The callback changes how the wait ends: in Dead instead of Move, with the state already set
    // when the callback runs.
    c.agent->EnterHurtState([&] {
        called = true;
        EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Dead);
    });
    engine::Engine::RunSeconds(0.625f);
    EXPECT_TRUE(called);
}

TEST_F(MeleeAgentTest, TheLastLevelSwitchesToTheSecondTreeOnce) {
    auto c = Fighter();
    engine::BehaviorTree* first = c.agent->TreeOfGroup(0);
    engine::BehaviorTree* second = c.agent->TreeOfGroup(1);
    // The return value is false although the switch does take place, so it must not be read as a
    // failure.
    EXPECT_FALSE(c.agent->OnReachLastAttackLevel(nullptr));
    EXPECT_EQ(c.agent->CurBehaviorType(), MeleeAgent::EBehaviorType::AttackPlayer);
    EXPECT_EQ(c.agent->CurBt(), second);
    // The old tree has to stop when the new one starts, or both would steer the same fighter.
    EXPECT_NE(first->state(), engine::BehaviorTree::State::Running);
    EXPECT_EQ(second->state(), engine::BehaviorTree::State::Running);
    // Asking again for the current behaviour returns true and keeps the second tree.
    EXPECT_TRUE(c.agent->ChangeBehavior(MeleeAgent::EBehaviorType::AttackPlayer));
    EXPECT_EQ(c.agent->CurBt(), second);

    // The chosen melee point reaches the running tree's variable.
    second->variables().Declare("MeleeAttackPos", "GameObject", nullptr);
    auto* point = engine::SceneObject::Create("Melee0")->AddComponent<MeleeAttackPoint>();
    c.agent->CurrMeleeAttackPoint(point);
    EXPECT_EQ(second->GetVariable<engine::Ref<engine::SceneObject>>("MeleeAttackPos").get(), point->gameObject());
}

TEST_F(MeleeAgentTest, TakeOffsByVehicleKind) {
    auto c = Fighter();
    // The number of requests is compared and not the last name, so that even a repeat of the same
    // animation would be noticed.
    const size_t before = c.obj->GetComponent<engine::Animator>()->requests().size();
    c.agent->OnNotifyTakeOff(static_cast<int>(VehicleType::Tank));
    c.agent->OnNotifyTakeOff(static_cast<int>(VehicleType::Hummar));
    EXPECT_EQ(c.obj->GetComponent<engine::Animator>()->requests().size(), before);
    // Of the three kinds tried, only the truck brings a jump. Root motion carries it for about 2 s
    // and must be off again afterwards.
    c.agent->OnNotifyTakeOff(static_cast<int>(VehicleType::Truck));
    EXPECT_EQ(LastFade(c), "Base.Jump_Down");
    EXPECT_TRUE(c.obj->GetComponent<engine::Animator>()->applyRootMotion());
    engine::Engine::RunSeconds(2.125f);
    EXPECT_FALSE(c.obj->GetComponent<engine::Animator>()->applyRootMotion());
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
}

TEST_F(MeleeAgentTest, ALivingFighterFreezesASecondAfterTheGameEnds) {
    auto c = Fighter();
    // Raised directly on the event. The checks at 0.5 s and 1.25 s lie on either side of the
    // one-second delay.
    PVEGameEvents::Instance().OnGameEnd.Raise(nullptr, nullptr);
    const auto running = engine::BehaviorTree::State::Running;
    engine::Engine::RunSeconds(0.5f);
    EXPECT_EQ(c.agent->TreeOfGroup(0)->state(), running);
    engine::Engine::RunSeconds(0.75f);
    EXPECT_NE(c.agent->TreeOfGroup(0)->state(), running);
}

}  // namespace

namespace {

// The fixture is visible here because unnamed namespaces in one source file are the same
// namespace.
TEST_F(MeleeAgentTest, AKillZombiePointSparesDogs) {
    auto zombie = Fighter();
    auto dog = Fighter<MeleeAgent_dog>();
    auto* point = engine::SceneObject::Create("P")->AddComponent<WayPointTrigger_Kill_Zombie>();
    // Both arguments are null, so the point cannot take its victims from them and has to find the
    // fighters itself.
    point->OnTrigger(nullptr, nullptr);
    // Each death takes its pawn out of the living.
    const auto& alive = Pawn::AlivedPawns();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), zombie.pawn), 0);
    // The dog had the same setup and stood in the same list, so it is spared for its type alone.
    EXPECT_EQ(std::count(alive.begin(), alive.end(), dog.pawn), 1);
}

}  // namespace
