#pragma once
// Tasks on a live unit: a soldier with a configuration record, a weapon holder with one gun and a
// tree holding the node under test, facing the local player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace tasktest {

// `Agent` is the unit's brain: a noting behaviour agent, or the soldier's own where a task tells
// soldiers apart.
template <class Agent = battletest::NotingAgent>
class BasicTaskTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
        player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
        player.pawn->InitWithData(Record(1000));
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
        unit = MakeCharacter<Agent>("Soldier", Wexlo::GROUP_ID::Enemy, [this](engine::SceneObject* o) {
            auto* holder = engine::SceneObject::Create("Weapons");
            holder->transform().SetParent(&o->transform(), false);
            holder->AddComponent<PVEWeaponManager>();
            if (walks) {
                // At its speed from the first step, so walks are counted in whole steps.
                o->AddComponent<engine::NavMeshAgent>()->acceleration = 1e6f;
                o->AddComponent<BotMoveAgent>()->SetMoveSpeed(2);
            }
        });
        unit.pawn->InitWithData(Record(100));
        unit.agent->_weaponManager->Init(unit.pawn, nullptr);
        unit.agent->_botAIConfig = &config;
        unit.agent->InitEventTimers();
        gun = MakeGun();
        unit.agent->_weaponManager->AddWeapon(gun);
        tree = unit.obj->template AddComponent<engine::BehaviorTree>();
        tree->startWhenEnabled = false;
    }
    // The unit's master weapon.
    virtual HWeapon* MakeGun() { return engine::SceneObject::Create("Gun")->AddComponent<HWeapon>(); }
    // Loads a tree of the one node and runs its first tick.
    template <class T>
    T* Run(const std::string& task, nlohmann::json fields = nlohmann::json::object()) {
        EXPECT_TRUE(tree->Load({{"root", {{"task", task}, {"fields", fields}}}}));
        tree->EnableBehavior();
        FirstTick();
        return dynamic_cast<T*>(tree->root());
    }
    // Runs the enabled tree's first tick and notes its time (the clock moves before a frame runs).
    void FirstTick() {
        engine::Engine::RunFrames(1);
        startedAt = engine::Time::time();
    }
    // Frames until the node leaves running (at most `seconds` more); the game time from its first
    // tick to the tick that ended it.
    float RunUntilDone(float seconds) {
        const float from = engine::Time::time();
        while (tree->state() == engine::BehaviorTree::State::Running && engine::Time::time() - from < seconds)
            engine::Engine::RunFrames(1);
        return engine::Time::time() - startedAt;
    }
    // Opens the flag's window for a minute and makes the avoid reactions pass every draw.
    void Fire(HAIEventFlag flag) {
        HEventTimer* timer = unit.agent->Timer(flag);
        timer->isTriggered = true;
        timer->triggerStartTime = engine::Time::time();
        timer->triggerDuration = 60;
        config.fAvoidShootProbability = config.fAvoidGrenadeProbability = 2;
        config.fAvoidAimingProbability = config.fAvoidRocketProbability = 2;
    }
    static void Kill(Pawn* pawn) { pawn->TakeDamage(nullptr, -pawn->HitPoint().Value()); }

    bool walks = false;   // the unit gets a navigation agent and a mover (set before SetUp)
    float startedAt = 0;  // game time of the node's first tick
    PVEUIManager* ui = nullptr;
    battletest::Character<battletest::NotingPlayer> player;
    battletest::Character<Agent> unit;
    Wexlo::BotAIConfig config;
    HWeapon* gun = nullptr;
    engine::BehaviorTree* tree = nullptr;
};
class TaskTest : public BasicTaskTest<> {};

}  // namespace tasktest
