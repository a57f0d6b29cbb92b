// The sample content the weapons divide by and load: the damage divisors, every stage's real field
// of view, and each weapon template with its muzzle and bullet row.
#include <gtest/gtest.h>

#include "battle/weapons/HWeapon.h"
#include "battle/weapons/WeaponFixture.h"
#include "data/records/StageRecords.h"
#include "engine/core/Templates.h"

namespace {

using weapontest::WeaponTest;

TEST_F(WeaponTest, TheDivisorsOfTheSampleContentAreNotZero) {
    auto& statics = StaticValueManager::Instance();
    EXPECT_NE(statics.GetStaticValue(StaticType::WeaponPowerGrow), 0);
    EXPECT_NE(statics.GetStaticValue(StaticType::DamageLimit), 0);
    auto stages = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    ASSERT_TRUE(stages);
    ASSERT_FALSE(stages->empty());
    for (const auto* stage : *stages) EXPECT_NE(stage->real_fov, 0) << "stage " << stage->id;
}

TEST_F(WeaponTest, EachWeaponTemplateCarriesAGunWithAMuzzleAndABulletRow) {
    for (int id : {1001, 2001}) {
        SCOPED_TRACE(id);
        const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        ASSERT_NE(info, nullptr);
        auto* obj = engine::Instantiate(engine::Templates::Load("weapon/" + info->prefab_name + "/weapon_" +
                                                                info->prefab_name));
        ASSERT_NE(obj, nullptr);
        auto* gun = obj->GetComponent<HWeapon>();
        ASSERT_NE(gun, nullptr);
        ASSERT_NE(gun->_port.get(), nullptr);
        EXPECT_EQ(gun->_port->name(), "Muzzle_node");
        EXPECT_NE(Wexlo::DAO<Wexlo::WeaponBulletInfo>::GetById(id * 100 + 1), nullptr);
    }
}

}  // namespace
