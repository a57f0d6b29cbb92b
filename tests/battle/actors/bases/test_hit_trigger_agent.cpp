// Hit zones: limb health from the unit's hit points, factors, breaking limbs and head zones.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/HitDropAgent.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "battle/actors/bases/Pawn.h"

namespace {

using battletest::BattleTest;
using battletest::NotingAgent;
using Wexlo::BodyType;
using Wexlo::HitTriggerAgent;

// Builds one unit whose pawn and agent are linked by hand through _aiAgent. Zones hang below it,
// so a test can strike a zone and then read the unit's reaction from the agent's state machine.
class HitZoneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        unit = engine::SceneObject::Create("Unit");
        pawn = unit->AddComponent<Pawn>();
        agent = unit->AddComponent<NotingAgent>();
        pawn->_aiAgent = agent;
    }
    // Makes the zone a child of the unit and ties it to the pawn. No health is set here: a test
    // first fills in the percentages and factor it needs, then calls SetHealth, which turns the
    // percentages into damage amounts.
    HitTriggerAgent* Zone(const std::string& name, BodyType type, bool breakable, Wexlo::RorL side) {
        auto* o = engine::SceneObject::Create(name, unit);
        auto* z = o->AddComponent<HitTriggerAgent>();
        z->bodyType = type;
        z->canBroken = breakable;
        z->_RightOrLeft = side;
        z->SetOwnerPawn(pawn);
        return z;
    }
    engine::SceneObject* unit = nullptr;
    Pawn* pawn = nullptr;
    NotingAgent* agent = nullptr;
};

// The limits are shares of the 1000 points passed in: 30% gives 300 to break, 50% gives 500 extra.
// Each hit counts as 60 * 2 = 120, so the sum runs 120, 240, 360 and only the third hit passes
// 300; it returns 120 + 500 = 620.
TEST_F(HitZoneTest, ThreeHitsBreakALimbAndAddItsExtraDamage) {
    auto* arm = Zone("R_Arm", BodyType::Limb, true, Wexlo::RorL::Right);
    arm->healthPercent = 30;
    arm->extraDamagePercent = 50;
    arm->damageFactor = 2;
    arm->SetHealth(1000);
    EXPECT_EQ(arm->brokenNeedDamage, 300);
    EXPECT_EQ(arm->extraDamage, 500);

    EXPECT_EQ(arm->TakeLimbDamage(60, {}), 120);
    EXPECT_EQ(arm->TakeLimbDamage(60, {}), 120);
    EXPECT_FALSE(arm->brokened);
    EXPECT_EQ(arm->TakeLimbDamage(60, {}), 620);
    EXPECT_TRUE(arm->brokened);
    EXPECT_FALSE(arm->gameObject()->activeSelf());
    // Either slot is accepted, because the machine may still hold the broken state as its next one
    // or may already have entered it.
    EXPECT_EQ(agent->StateMech().StateNext() == AI_STATE::BrokenRight ||
                  agent->StateMech().CurrentState() == AI_STATE::BrokenRight,
              true);
    EXPECT_EQ(arm->TakeLimbDamage(60, {}), 120);  // broken: plain factor, no second break
}

// 99 * 1.5 = 148.5 is cut to 148. That is far above the 10 points in brokenNeedDamage, yet damage
// alone leaves the head whole.
TEST_F(HitZoneTest, AHeadZoneBreaksOnlyThroughOnBroken) {
    auto* head = Zone("Head", BodyType::Head, true, Wexlo::RorL::None);
    head->damageFactor = 1.5f;
    head->healthPercent = 10;
    head->SetHealth(100);
    EXPECT_EQ(head->TakeLimbDamage(99, {}), 148);
    EXPECT_EQ(head->brokenNeedDamage, 10);
    EXPECT_FALSE(head->brokened);
    head->OnBroken({});
    EXPECT_TRUE(head->brokened);
    EXPECT_EQ(agent->StateMech().StateNext() == AI_STATE::BrokenLimb ||
                  agent->StateMech().CurrentState() == AI_STATE::BrokenLimb,
              true);
}

TEST_F(HitZoneTest, InAChaseABreakIsReportedAndTheUnitKeepsItsState) {
    engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>()->bossMode = BossMode::Chase;
    int reports = 0;
    EventDispatcher::RegEvent("Hit_Break_Node", EventDispatcher::OnEvent([&](bool, const MaybeOptions&) {
                                  ++reports;
                                  return MaybeOptions{};
                              }));
    auto* arm = Zone("R_Arm", BodyType::Limb, true, Wexlo::RorL::Right);
    // Taken before the break and compared afterwards, so the test does not depend on which state a
    // new agent starts in.
    const AI_STATE before = agent->StateMech().StateNext();
    arm->OnBroken({});
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(arm->gameObject()->activeSelf());
    EXPECT_EQ(agent->StateMech().StateNext(), before);
}

TEST_F(HitZoneTest, UnbreakableZonesOnlyScaleAndCommonUnitsKeepTheirEnergy) {
    auto* chest = Zone("Spine", BodyType::Chest, false, Wexlo::RorL::None);
    chest->damageFactor = 1.5f;
    chest->SetHealth(100);
    // 31 * 1.5 = 46.5, and the fraction is dropped, not rounded up.
    EXPECT_EQ(chest->TakeLimbDamage(31, {}), 46);
    EXPECT_FALSE(chest->brokened);
    EXPECT_FLOAT_EQ(chest->GetLimbEnergy(10), 10);
}

TEST_F(HitZoneTest, ABreakSlowsTimeAtOnceAndThrowsTheLooseLimbAfterItsDelay) {
    // The template starts out kinematic, so the check on isKinematic at the end proves that the
    // drop itself released the body.
    engine::Templates::Register("Test/LooseArm", nlohmann::json{
        {"name", "LooseArm"}, {"components", {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}}}}});
    unit->SetActive(true);
    auto* arm = Zone("L_Arm", BodyType::Limb, true, Wexlo::RorL::Left);
    arm->transform().setPosition({0, 3, 4});
    auto* drop = arm->gameObject()->AddComponent<Wexlo::HitDropAgent>();
    drop->slowMotion = true;
    drop->SlowDuration = 2;
    drop->DropDelay = 0.5f;
    drop->DropPrefab = "Test/LooseArm";
    std::vector<float> slow;
    // The handler reads two floats by position: the time scale, then the duration from
    // SlowDuration. any_cast throws if the sender packs another type, such as an int or a double.
    EventDispatcher::RegEvent("SlowTime", EventDispatcher::OnEvent([&](bool, const MaybeOptions& o) -> MaybeOptions {
        slow = {std::any_cast<float>(o->at(0)), std::any_cast<float>(o->at(1))};
        return std::nullopt;
    }));
    arm->OnBroken({});
    EXPECT_EQ(slow, (std::vector<float>{0.3f, 2}));
    EXPECT_EQ(drop->lastDrop(), nullptr);
    // 0.25 s is short of the 0.5 s delay, so nothing has dropped yet. The next run ends at 0.75 s,
    // which leaves the limb about 0.25 s of fall: 120 - 2.45 = 117.55 upward, with a tolerance of
    // 3 for the frame in which it was thrown.
    engine::Engine::RunSeconds(0.25);
    EXPECT_EQ(drop->lastDrop(), nullptr);
    engine::Engine::RunSeconds(0.5);  // the zone is off by now; the unit carried the routine
    ASSERT_NE(drop->lastDrop(), nullptr);
    auto* body = drop->lastDrop()->GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_NEAR(body->velocity.y, 0.6f * 200 - 9.81f * 0.25f, 3);  // thrown up, falling since
}

}  // namespace
