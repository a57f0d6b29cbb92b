// The role's weapon choice: the owned primary weapon, and the target range's temporary weapon.
#include <gtest/gtest.h>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "common/GlobalMiscData.h"
#include "progression/UserRoleManager.h"

namespace {

// Works on a bare role record, without services or tables. The game mode, the weapon store and the
// manager's role are shared by the whole process, so TearDown puts them back for the next test.
class RoleWeaponTest : public ::testing::Test {
protected:
    void SetUp() override { role_ = std::make_shared<UserRoleInfo>(); }
    void TearDown() override {
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        StorageManager::Instance().weaponDict.Remove(1001);
        UserRoleManager::Instance().userRoleInfo.reset();
    }
    std::shared_ptr<UserRoleInfo> role_;
};

TEST_F(RoleWeaponTest, TheTargetRangeKeepsItsFirstWeaponUntilCleared) {
    int told = -1;
    role_->DaliyTaskModelHitEnemy = [&](int n) { told = n; };
    // Without a temporary weapon the hits are neither stored nor passed to the callback, so told
    // keeps its -1.
    role_->SetHeadShoot(3);  // no temporary weapon: nothing
    EXPECT_FALSE(role_->TargetRangeTempWapon());
    EXPECT_EQ(told, -1);

    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
    auto first = std::make_shared<WeaponData>();
    role_->DailyMissionRecomandWeapon = first;
    // This first read is what adopts the recommended weapon as the temporary one. Later
    // recommendations are ignored until ClearTempWeapon, after which the next read adopts the
    // current one.
    EXPECT_EQ(role_->GetPrimaryWeapon(), first);
    role_->DailyMissionRecomandWeapon = std::make_shared<WeaponData>();
    EXPECT_EQ(role_->GetPrimaryWeapon(), first);
    role_->SetHeadShoot(2);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(role_->TargetRangeTempWapon()->Headshot, 2);
    role_->ClearTempWeapon();
    EXPECT_EQ(role_->GetPrimaryWeapon(), role_->DailyMissionRecomandWeapon);
}

TEST_F(RoleWeaponTest, OtherModesFightWithTheOwnedPrimaryWeapon) {
    // Only the id is set; the weapon itself is looked up in the store. Until it is there the
    // lookup gives null and the fire value is 0.
    role_->srvData.primary = 1001;
    UserRoleManager::Instance().userRoleInfo = role_;
    EXPECT_EQ(UserRoleManager::Instance().GetUserRoleWeapon(WeaponPosType::Primary), nullptr);  // not owned
    EXPECT_EQ(role_->GetRoleFire(), 0);
    auto owned = std::make_shared<WeaponData>();
    // Full does not ask for equal parts: this mix with a 1 in front and a 6 in the middle passes,
    // while lowering the last entry from 5 to 4 is enough to fail.
    owned->props.widgets = {1, 5, 5, 6, 5, 5};
    StorageManager::Instance().weaponDict.Set(1001, owned);
    EXPECT_EQ(UserRoleManager::Instance().GetUserRoleWeapon(WeaponPosType::Primary), owned);
    EXPECT_EQ(UserRoleManager::Instance().GetUserRoleWeapon(WeaponPosType::Secondary), nullptr);
    EXPECT_TRUE(role_->GetRolePrimaryPartFull());
    owned->props.widgets[5] = 4;
    EXPECT_FALSE(role_->GetRolePrimaryPartFull());
}

}  // namespace
