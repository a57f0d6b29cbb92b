// The jet: no gun and, without skills, no attack; aiming without a target changes nothing.
#include "battle/actors/units/UnitKindsFixture.h"

#include "battle/actors/units/JetAgent.h"
#include "engine/core/Math.h"

namespace {

class JetTest : public unitkinds::UnitKindsTest {};

TEST_F(JetTest, AJetWithoutSkillsHasNoAttack) {
    auto c = Unit<JetAgent>("Jet_01", SPawnType::Assault);
    // Called by the test before birth, with neither a gun nor skills given, so both the master
    // weapon and the skill list must stay empty.
    c.agent->InitWeapons();
    EXPECT_EQ(c.agent->MasterWeapon(), nullptr);
    EXPECT_TRUE(c.agent->_weaponManager->SkillList().empty());
    c.agent->OnBorn();
    EXPECT_EQ(c.agent->_groupId, Wexlo::GROUP_ID::Enemy);
    EXPECT_FALSE(c.agent->setHidingPostureWhenMoveEnd);
    auto& alive = Pawn::AlivedPawns();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), c.pawn), 1);
    Kill(c.pawn);
    c.agent->OnDie(false);
    EXPECT_EQ(std::count(alive.begin(), alive.end(), c.pawn), 0);
}

TEST_F(JetTest, AimWithoutATargetChangesNeitherPoseNorAnimation) {
    auto c = Unit<JetAgent>("Jet_01", SPawnType::Assault);
    // A turn other than zero, so a pose reset to the default would show as well as a turn towards
    // something.
    c.obj->transform().setRotation(engine::Euler(0, 30, 0));
    auto* animator = c.obj->GetComponent<engine::Animator>();
    // Drops the requests made during setup, so whatever is found afterwards comes from entering
    // Aim.
    animator->ClearRequests();
    c.agent->OnTaskEnter(AI_STATE::Aim);
    EXPECT_TRUE(animator->requests().empty());
    EXPECT_NEAR(engine::EulerAngles(c.obj->transform().rotation()).y, 30, 1e-3f);
    auto target = MakeCharacter("Player", Wexlo::GROUP_ID::LocalPlayer);
    // Yaw 0 looks along +z, so a target 10 units along +x lies at 90 degrees. The jet has to turn
    // from 30 to 90.
    target.obj->transform().setPosition({10, 0, 0});
    c.agent->SetTarget(target.pawn);
    c.agent->OnTaskEnter(AI_STATE::Aim);
    EXPECT_NEAR(engine::EulerAngles(c.obj->transform().rotation()).y, 90, 1e-3f);
}

}  // namespace
