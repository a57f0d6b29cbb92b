// The VIP benefits in force: battle gold, energy recovery and the energy maximum.
#include <gtest/gtest.h>

#include "data/StaticValueManager.h"
#include "data/rows/T_Player.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "data/records/VipCardBase.h"

namespace {

TEST(VipCardTest, TheBenefitsComeFromTheStaticValuesAndReachGoldAndEnergy) {
    // Read before the static values: neutral, and not kept once they are read.
    EXPECT_FLOAT_EQ(VipCardBase::InForce().goldPromote(), 1.0f);
    EXPECT_FLOAT_EQ(VipCardBase::InForce().energyPromote(), 1.0f);

    StaticValueManager::Instance().StaticValueDict = {{3, 360}, {25, 0.5f}, {26, 0.2f}, {27, 150}};
    const VipCardBase vip = VipCardBase::InForce();
    EXPECT_FLOAT_EQ(vip.goldPromote(), 1.5f);
    EXPECT_FLOAT_EQ(vip.energyPromote(), 0.8f);
    EXPECT_FLOAT_EQ(vip.energyMax(), 150.0f);

    struct Case {
        int64_t amount;
        bool battle;
        int64_t added;
    } cases[] = {
        {1000, true, 1500},
        {1001, true, 1501},  // 1501.5 cut toward zero
        {1000, false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        T_PlayerMoney money;
        ASSERT_EQ(money.addGold(c.amount, c.battle), 0);
        EXPECT_EQ(money.Gold(), c.added);
    }

    EXPECT_EQ(UserRoleInfo::GetMaxEp(), 150);
    // 360 s x 0.8 = 288 s per point, times the role manager's own factor 0.8.
    EXPECT_EQ(UserRoleManager::Instance().EpPeriod(), static_cast<int>(288.0f * 0.8f));
}

}  // namespace
