// Actor bases: object numbers, the plain pawn's whole-number damage, invincibility windows, death
// on lethal and forced hits, records without combat numbers, strike recovery and the alive list.
#include <gtest/gtest.h>

#include "battle/interface/PanelFixture.h"
#include "battle/BattleFixture.h"
#include "battle/actors/bases/HObjectManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/units/FocusTargetPawn.h"
#include "battle/interface/UIAgent.h"
#include "core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace {

using battletest::BattleTest;
using battletest::NotingAgent;

class PawnTest : public BattleTest {
protected:
    // Plain pointers for convenience: the components belong to their scene object, so they are
    // valid only as long as it lives.
    struct Unit {
        Pawn* pawn;
        NotingAgent* agent;
        UIAgent* bar;
    };
    // A plain pawn with a brain that notes its death and a head-up bar.
    static Unit MakeUnit(int hp) {
        auto* obj = engine::SceneObject::Create("Unit");
        // Braces evaluate their initializers from left to right, so the pawn is added first, then
        // the agent, then the bar.
        Unit u{obj->AddComponent<Pawn>(), obj->AddComponent<NotingAgent>(), obj->AddComponent<UIAgent>()};
        u.pawn->_aiAgent = u.agent;
        // With a death animation the unit does not need a ragdoll to fall, and none is added here.
        u.agent->_hasDeadAni = true;
        // The panel is registered and its path set before Init, so the bar has a prefab to work
        // with.
        paneltest::RegisterPanel();
        u.bar->panelPrefab = paneltest::kPanel;
        u.bar->Init(u.pawn);
        u.pawn->InitWithData(Record(hp));
        return u;
    }
};

// Expecting 1 and 2 relies on a fresh counter at the start of the test. ClearAllDic empties the
// lookups but leaves the counter alone, so the next object gets 3 and an old number is not handed
// out twice. The two lookups fail differently: GetObjByNetID answers null for an unknown net
// number, while GetNetID, which takes an object number, throws.
TEST_F(PawnTest, ObjectNumbersCountFromOneAndGoOnAfterAClear) {
    auto* a = engine::SceneObject::Create("A")->AddComponent<HObject>();
    auto* b = engine::SceneObject::Create("B")->AddComponent<HObject>();
    EXPECT_EQ(a->ObjID(), 1);
    EXPECT_EQ(b->ObjID(), 2);
    EXPECT_EQ(a->NetID(), -1);
    b->RegisterNetID(77);
    EXPECT_EQ(Wexlo::HObjectManager::GetObjByNetID(77), b);
    EXPECT_EQ(Wexlo::HObjectManager::GetNetID(2), 77);
    // -1 is what an unregistered object reports as its net number; it is not a key, so the lookup
    // must not find A through it.
    EXPECT_EQ(Wexlo::HObjectManager::GetObjByNetID(-1), nullptr);
    EXPECT_THROW(a->RegisterNetID(77), AssertException);  // in use
    EXPECT_THROW(Wexlo::HObjectManager::GetNetID(99), AssertException);

    engine::SceneObject::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Wexlo::HObjectManager::GetObjByNetID(77), nullptr);  // destroyed actors answer none
    Wexlo::HObjectManager::ClearAllDic();
    auto* c = engine::SceneObject::Create("C")->AddComponent<HObject>();
    EXPECT_EQ(c->ObjID(), 3);
}

// 12.9 counts as 12, so 30 falls to 18; the next 25 would give -7 and is held at 0. The later hit
// takes nothing more, but still reports a death.
TEST_F(PawnTest, HitsRemoveWholePointsAndEveryFullHitOnTheDeadDiesAgain) {
    auto u = MakeUnit(30);
    u.pawn->OnHit(nullptr, 12.9f, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_FLOAT_EQ(u.pawn->HitPoint().Value(), 18);
    EXPECT_EQ(u.agent->Count("die"), 0);
    u.pawn->OnHit(nullptr, 25, {}, {}, Wexlo::BodyType::Head, nullptr, false);
    EXPECT_FLOAT_EQ(u.pawn->HitPoint().Value(), 0);  // held at the minimum
    EXPECT_EQ(u.agent->Count("die"), 1);
    u.pawn->OnHit(nullptr, 5, {}, {}, Wexlo::BodyType::Head, nullptr, false);
    EXPECT_EQ(u.agent->Count("die"), 2);

    // The panel goes 1 s after the death.
    engine::Ref<engine::SceneObject> panel = u.bar->Panel();
    ASSERT_TRUE(panel);
    engine::Engine::RunFrames(7);
    EXPECT_TRUE(panel);
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(panel);
}

// OnHit with a single number is the forced kill: 20000 - 10000 leaves 10000 points, yet the agent
// is told to die. The second call takes the rest and differs in having a death animation, which
// keeps the bones kinematic.
TEST_F(PawnTest, TheForcedKillDiesEvenWhenItLeavesPointsAndARagdollFallsWithoutDeathAnimations) {
    // A character, so its brain has an owner with a ragdoll.
    auto c = MakeCharacter("Soldier", Wexlo::GROUP_ID::Enemy,
                           [](engine::SceneObject* o) {
                               // The bone is created before the RagdollAgent, so it is there
                               // whenever the agent gathers _allBones; the at(0) below throws if
                               // that list is empty.
                               engine::SceneObject::Create("Bone", o)->AddComponent<engine::Rigidbody>();
                               o->AddComponent<RagdollAgent>();
                           });
    auto loose = [&] { return !c.obj->GetComponent<RagdollAgent>()->_allBones.at(0)->isKinematic; };
    c.pawn->InitWithData(Record(20000));
    c.pawn->OnHit(10000.0f);
    EXPECT_FLOAT_EQ(c.pawn->HitPoint().Value(), 10000);
    EXPECT_EQ(c.agent->Count("die"), 1);
    EXPECT_TRUE(loose());  // no death animation: the body falls
    // Makes the bones kinematic again; otherwise the last check would still see the first fall.
    c.obj->GetComponent<RagdollAgent>()->ResetRagdoll();
    c.agent->_hasDeadAni = true;
    c.pawn->OnHit(10000.0f);
    EXPECT_EQ(c.agent->Count("die"), 2);
    EXPECT_FALSE(loose());
}

// TakeDamage takes a signed change, negative for harm, and returns the points left. Invincibility
// blocks it in both directions, but OnHit goes past the check.
TEST_F(PawnTest, InvincibilityWindowsOpenFromNowAndLapseOnTheFirstCallAfterTheirEnd) {
    auto u = MakeUnit(1000);
    u.pawn->SetInvincible(true, 1);
    EXPECT_FLOAT_EQ(u.pawn->TakeDamage(nullptr, -500), 1000);
    EXPECT_FLOAT_EQ(u.pawn->TakeDamage(nullptr, 200), 1000);  // healing too
    u.pawn->OnHit(nullptr, 100, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_FLOAT_EQ(u.pawn->HitPoint().Value(), 900);  // the weapon's entry does not ask
    float end = u.pawn->_invincibleEndTime;
    // Switching off ignores the duration: the flag falls and the old end time stays as it was.
    u.pawn->SetInvincible(false, 30);
    EXPECT_FLOAT_EQ(u.pawn->_invincibleEndTime, end);
    EXPECT_FALSE(u.pawn->IsInvincible());

    u.pawn->SetInvincible(true, 1);
    engine::Engine::RunFrames(8);  // exactly at the end: still on
    EXPECT_TRUE(u.pawn->IsInvincible());
    EXPECT_FLOAT_EQ(u.pawn->TakeDamage(nullptr, -500), 900);
    engine::Engine::RunFrames(1);
    // The window ends only when the time is greater than the end. No update clears the flag: this
    // call finds the window over, drops the flag and applies its own damage, 900 - 500 = 400.
    EXPECT_FLOAT_EQ(u.pawn->TakeDamage(nullptr, -500), 400);
    EXPECT_FALSE(u.pawn->_invincible);
    u.pawn->SetInvincible(true, 5);
    EXPECT_FLOAT_EQ(u.pawn->_invincibleEndTime, engine::Time::time() + 5);
}

// Zero hit points mark the record as having no combat numbers. It is still kept as ConfigData, but
// the attack of 9 is skipped along with the rest.
TEST_F(PawnTest, ARecordWithoutCombatNumbersLoadsNothing) {
    auto* p = engine::SceneObject::Create("Prop")->AddComponent<Pawn>();
    auto data = Record(0);
    data->attack = 9;
    p->InitWithData(data);
    EXPECT_EQ(p->ConfigData(), data);
    EXPECT_FLOAT_EQ(p->HitPoint().Max(), 0);
    EXPECT_FLOAT_EQ(p->_defaultAttackPoint, 0);
    EXPECT_FALSE(p->IsAlived());
}

// The factor works on the current maximum, not on the record's: 100 * 0.8 = 80, then 80 * 0.8 =
// 64. The second call shrinks the gauge although nothing was taken from it in between.
TEST_F(PawnTest, StrikeRecoveryRescalesTheGaugeEachTime) {
    auto* p = engine::SceneObject::Create("Boss")->AddComponent<Pawn>();
    auto data = Record(500, 100);
    data->strick.sValueFactor = 0.8f;
    p->InitWithData(data);
    p->StrickChange(-100);
    p->RecoverStrick();
    EXPECT_FLOAT_EQ(p->StrickPoint().Max(), 80);
    EXPECT_FLOAT_EQ(p->StrickPoint().Value(), 80);
    p->RecoverStrick();
    EXPECT_FLOAT_EQ(p->StrickPoint().Max(), 64);
    EXPECT_FLOAT_EQ(p->StrickPoint().Value(), 64);
}

// HPChangePercent removes the share it is given: 75% of 200 leaves 50. The low-health limit is
// inclusive, so 0.25 passes at exactly 0.25. Damage is cut toward zero, so -7.9 becomes -7 and not
// -8.
TEST_F(PawnTest, HealthShareChecksAndAFocusTargetThatNeverDies) {
    auto* p = engine::SceneObject::Create("Unit")->AddComponent<Pawn>();
    p->InitWithData(Record(200));
    p->HPChangePercent(0.75f);
    EXPECT_FLOAT_EQ(p->HitPoint().Value(), 50);
    EXPECT_FLOAT_EQ(p->HpPercent(), 0.25f);
    EXPECT_TRUE(p->IsInLowHealth(0.25f));
    EXPECT_FALSE(p->IsInLowHealth(0.2f));
    EXPECT_EQ(p->GetImmunedDamage(-7.9f), -7);

    auto* focus = engine::SceneObject::Create("Focus")->AddComponent<FocusTargetPawn>();
    focus->InitWithData(Record(10));
    focus->HPChange(-10);
    EXPECT_TRUE(focus->IsAlived());

    // The list is static and shared by all pawns. Both are entered by hand, and the expected size
    // of 1 needs it to be empty beforehand.
    Pawn::AlivedPawns().push_back(p);
    Pawn::AlivedPawns().push_back(focus);
    p->Despawn();
    ASSERT_EQ(Pawn::AlivedPawns().size(), 1u);
    EXPECT_EQ(Pawn::AlivedPawns()[0].get(), focus);
}

}  // namespace
