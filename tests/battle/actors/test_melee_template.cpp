// The sample melee fighters: the zombie and the dog come together from their templates and rows,
// carry both trees, and their controller holds every state the melee brain and the climb and monk
// scripts name.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"

namespace {

// Spawn takes a unit the whole way from its BotBase row to a live pawn, and the first two tests
// use it; the controller test needs nothing beyond the template.
class MeleeTemplateTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
        // The level draws a unit's weapon from its rows, so it has to exist before Spawn runs. The
        // frame after it lets the new component start.
        engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        engine::Engine::RunFrames(1);
    }
    // The unit of BotBase `id`, filled from its rows and spawned.
    engine::SceneObject* Spawn(int id) {
        const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(id);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a pointer. The null that follows is caught by the caller's own ASSERT_NE.
        EXPECT_NE(bb, nullptr);
        if (!bb) return nullptr;
        auto* obj = engine::Instantiate(engine::Templates::Load("ai/" + bb->szPrefabPath));
        auto* pawn = obj->GetComponent<ActionController>();
        auto data = std::make_shared<ActorData>();
        // Two rows make one record: the BotBase row names its BotProp row through iAttrType.
        data->FillFromBot(*bb, *Wexlo::DAO<Wexlo::BotProp>::GetById(bb->iAttrType), ActorData::EnemyLevel(0, bb->iLevel));
        pawn->InitWithData(data);
        // The pawn takes its record first, then is registered under its group, and only then is
        // born, so that by Spawn it has both its numbers and its place in the manager.
        Wexlo::ActorManager::Instance().RegisterActor(pawn, Wexlo::GROUP_ID::Enemy);
        pawn->Spawn();
        return obj;
    }
};

TEST_F(MeleeTemplateTest, TheZombieSlapsFlinchesAndSpeedsUpFromItsRows) {
    engine::Log::ClearLines();
    auto* obj = Spawn(34);
    ASSERT_NE(obj, nullptr);
    // A line logged while the template was read or the unit spawned fails the test. front() is
    // reached only when the check fails, and then the list has a line to show.
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
    auto* zombie = obj->GetComponent<MeleeAgent>();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->BeHurtChance, 30);
    const ActorData* data = obj->GetComponent<ActionController>()->ConfigData().get();
    EXPECT_FLOAT_EQ(data->CSpeed_health, 0.5f);
    EXPECT_GT(data->speed2, data->speed);
    HWeapon* slap = zombie->MasterWeapon();
    ASSERT_NE(slap, nullptr);
    ASSERT_NE(slap->WeaponInfo(), nullptr);
    EXPECT_EQ(slap->WeaponInfo()->id, 2004);
    // The cast drops any fraction, so a percentage of 37.5 would be compared as 37.
    EXPECT_EQ(slap->_hitPercent, static_cast<int>(data->aiHitPercent));
    for (int group : {0, 1}) {
        ASSERT_NE(zombie->TreeOfGroup(group), nullptr) << group;
        EXPECT_TRUE(zombie->TreeOfGroup(group)->loaded()) << group;
    }
    EXPECT_TRUE(zombie->TreeOfGroup(1)->HasVariable("MeleeAttackPos"));

    auto* animator = obj->GetComponent<engine::Animator>();
    for (std::string state : {"Base.Idle", "Base.Run.Run1", "Base.Run.Run3", "Base.Walk.Walk1", "Base.Walk.Walk3",
                              "Base.PatrolRandom.State4", "Base.Attack.Default", "Base.Move.jump", "Base.Dead.Default",
                              "Base.Dead.death_head2", "Base.Dead.death_arm_R1", "Base.Dead.death_leg_L1",
                              "Base.Hurt.hit_break_R", "Base.Hurt.hit_break_L", "Base.Dead.Grab01",
                              "Base.Dead.die_skill_01", "Base.Invisible", "Base.Hurt.Default", "Base.Idle.Default",
                              "Base.Idle.Eat", "Base.Move.0", "Base.Move.1", "Base.Jump_Down", "Base.Slip_Down",
                              "Base.Move.Default", "Base.Born.Default"}) {
        animator->CrossFadeInFixedTime(state, 0.1f);
        // back() is the request just made, and miss is set when the controller has no state of
        // that name, so the streamed name tells which one is absent.
        EXPECT_FALSE(animator->requests().back().miss) << state;
    }
}

TEST_F(MeleeTemplateTest, TheDogNeverFlinches) {
    auto* obj = Spawn(35);
    ASSERT_NE(obj, nullptr);
    // The lookup asks for the derived type, so a template carrying a plain MeleeAgent would fail
    // here.
    auto* dog = obj->GetComponent<MeleeAgent_dog>();
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(dog->_hasHurtAni);
}

TEST_F(MeleeTemplateTest, TheSoldierControllerHoldsTheClimbAndMonkStates) {
    auto* obj = engine::Instantiate(engine::Templates::Load("ai/Soldier_01"));
    auto* animator = obj->GetComponent<engine::Animator>();
    for (std::string state : {"Climb", "Base.Idle", "Base.Walk", "Base.Run", "Base.Defense", "Base.Attack"}) {
        animator->CrossFadeInFixedTime(state, 0.1f);
        EXPECT_FALSE(animator->requests().back().miss) << state;
    }
}

}  // namespace
