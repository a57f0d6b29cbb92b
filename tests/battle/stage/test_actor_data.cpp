// Battle records: an enemy's record from its unit rows at two levels, the level and hit-point
// floors, the stagger data, a vehicle's record, and the setter rules and shallow copy.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/stage/ActorData.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"

namespace {

using battletest::BattleTest;

// Checks the arithmetic that turns configuration rows into a battle record, with the expected
// numbers worked out by hand. The first test takes its rows from the sample database and passes
// the filled record on to a pawn. The others build their rows or records in place, so that each
// factor and floor can be seen on its own.
class ActorDataTest : public BattleTest {};

TEST_F(ActorDataTest, TheSampleSoldierAtLevelsOneAndTwoTakesHitsAndDies) {
    OpenSample();
    const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(1);
    ASSERT_NE(bb, nullptr);
    // The unit row points to its attribute row through iAttrType, so a record needs both lookups.
    const auto* bp = Wexlo::DAO<Wexlo::BotProp>::GetById(bb->iAttrType);
    ASSERT_NE(bp, nullptr);

    struct Case {
        int incLevel, level, hp, weaponDamage;
        float armor, skillPower;
    };
    // hp = 1 x (200 + 20 (L - 1)); damage = trunc(1 x (15 + 1.5 L - 1)); armour 5 + 0.5 L; skill 10 + L.
    for (const Case& c : {Case{0, 1, 200, 15, 5.5f, 11}, Case{1, 2, 220, 17, 6, 12}}) {
        SCOPED_TRACE(c.level);
        auto data = std::make_shared<ActorData>();
        // The increment is added to the unit's own level, which is 1 here: 0 gives level 1 and 1
        // gives level 2.
        int level = ActorData::EnemyLevel(c.incLevel, bb->iLevel);
        data->FillFromBot(*bb, *bp, level);
        EXPECT_EQ(data->level, c.level);
        EXPECT_EQ(data->hp(), c.hp);
        EXPECT_EQ(data->defaultHP, c.hp);
        // At level 1 the damage is 15 + 1.5 - 1 = 15.5, cut to 15; at level 2 it is 15 + 3 - 1 =
        // 17.
        EXPECT_EQ(data->weaponDamage, c.weaponDamage);
        EXPECT_FLOAT_EQ(data->armor, c.armor);
        EXPECT_FLOAT_EQ(data->skillPower, c.skillPower);
        EXPECT_FLOAT_EQ(data->aiHitPercent, 30);
        EXPECT_EQ(data->botWeaponIds, std::vector<int>{1});
        EXPECT_EQ(data->name, "unit_soldier");

        // The record drives a pawn: whole damage only, nothing while invincible, death at 0.
        auto* pawn = engine::SceneObject::Create("Bot")->AddComponent<Pawn>();
        pawn->InitWithData(data);
        // The fraction is dropped before the subtraction: at level 1, 12.9 takes 12 and leaves 188
        // of 200.
        pawn->OnHit(nullptr, 12.9f, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
        EXPECT_FLOAT_EQ(pawn->HitPoint().Value(), c.hp - 12.0f);
        pawn->SetInvincible(true, 5);
        // TakeDamage takes a signed change, negative for a loss, and returns the hit points that
        // remain. The same call after the invincibility ends stops at 0 instead of going below it.
        EXPECT_FLOAT_EQ(pawn->TakeDamage(nullptr, -500), c.hp - 12.0f);
        pawn->SetInvincible(false, 0);
        EXPECT_FLOAT_EQ(pawn->TakeDamage(nullptr, -500), 0);
        EXPECT_FALSE(pawn->IsAlived());
    }
}

TEST_F(ActorDataTest, LevelAndHitPointFloorsAndTheStaggerData) {
    Wexlo::BotBase bb;
    bb.fHealthFactor = 0.001f;
    bb.fDamageFactor = 2;
    bb.iStrickType = 1;
    bb.iStrickValue = 300;
    bb.iStrickValueFactor = 0.8f;
    bb.iStrickDamageFactor = 0.5f;
    bb.iStrickDuration = 3;
    Wexlo::BotProp bp;
    bp.fBaseHP = 100;
    bp.fBaseDamage = 10;
    bp.fGrowDamage = 2;

    // A sum of 0 is raised to level 1, while 2 + 3 = 5 passes unchanged.
    EXPECT_EQ(ActorData::EnemyLevel(0, 0), 1);
    EXPECT_EQ(ActorData::EnemyLevel(2, 3), 5);
    ActorData data;
    data.FillFromBot(bb, bp, 1);
    EXPECT_EQ(data.hp(), 1);           // 0.1 truncates to 0, raised to 1
    EXPECT_EQ(data.weaponDamage, 22);  // 2 x (10 + 2 - 1)
    // The stagger data is filled by its own call after the record, and its value sets both the
    // current and the default stagger points.
    data.SetStrickFromBot(bb);
    EXPECT_EQ(data.strick.sType, 1);
    EXPECT_EQ(data.strick.sValue, 300);
    EXPECT_FLOAT_EQ(data.strick.sValueFactor, 0.8f);
    EXPECT_FLOAT_EQ(data.strick.sDuration, 3);
    EXPECT_EQ(data.st(), 300);
    EXPECT_EQ(data.defaultST, 300);
}

TEST_F(ActorDataTest, AVehicleRecordAndItsLevel) {
    Wexlo::VehicleInfo info;
    info.id = 7;
    info.fHealthFactor = 1.5f;
    info.fDamageFactor = 0.5f;
    info.fHitRateFactor = 2;
    info.iMainWeaponResId = 4;
    Wexlo::VehicleBase vb;
    vb.iBaseHP = 100;
    vb.iGrowHP = 10;
    vb.iBaseDamage = 9;
    vb.iGrowDamage = 2;
    vb.iBaseArmor = 3;
    vb.iGrowArmor = 1;
    vb.iHitRate = 20;

    EXPECT_EQ(ActorData::VehicleLevel(0, 1), 1);
    // -3 + 1 = -2 is raised to 1.
    EXPECT_EQ(ActorData::VehicleLevel(-3, 1), 1);
    EXPECT_EQ(ActorData::VehicleLevel(1, 1), 2);
    ActorData data;
    // Vehicle growth counts the whole level, not the level less one as an enemy's hit points do.
    // At level 2 the armour is 3 + 2 x 1 = 5, and the hit rate is 2 x 20 = 40.
    data.FillFromVehicle(info, vb, 2);
    EXPECT_EQ(data.id, 7);
    EXPECT_EQ(data.hp(), 180);        // 1.5 x (100 + 2 x 10)
    EXPECT_EQ(data.weaponDamage, 6);  // 0.5 x (9 + 2 x 2), truncated
    EXPECT_FLOAT_EQ(data.armor, 5);
    EXPECT_FLOAT_EQ(data.aiHitPercent, 40);
    EXPECT_EQ(data.botWeaponIds, std::vector<int>{4});
}

TEST_F(ActorDataTest, DefaultsSettersAndTheShallowCopy) {
    ActorData data;
    EXPECT_FLOAT_EQ(data.damagePercent, 1);
    // Both exist from construction; the assertion stops the test before the next line dereferences
    // the list.
    ASSERT_TRUE(data.skills && data.weaponSkill);
    EXPECT_TRUE(data.skills->empty());
    data.hp(50);
    data.defaultHP = 20;  // a used record
    // Setting 80 hit points over a default of 20 lifts the default to 80 as well.
    data.hp(80);
    EXPECT_EQ(data.defaultHP, 80);

    auto copy = data.Clone();
    copy->skills->push_back(std::make_shared<EquipSkill>(0, 1003, 2, 0));
    EXPECT_EQ(data.skills->size(), 1u);  // the list is shared, as the battle expects
    // Plain numbers belong to each copy, unlike the skill list: 10 here leaves the source at 80.
    copy->hp(10);
    EXPECT_EQ(data.hp(), 80);
}

}  // namespace
