// The loot collection handed over once, the editor-only overrides of the player's record, the bot
// manager's stored interface and the energy test.
#include <gtest/gtest.h>

#include "armory/WeaponData.h"
#include "battle/BattleFixture.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/BattleBotManager.h"
#include "battle/stage/BattleUtil.h"
#include "battle/stage/DebugMode.h"
#include "battle/stage/DropDataManager.h"

namespace {

using battletest::BattleTest;
using DropsAndDebugTest = BattleTest;

TEST_F(DropsAndDebugTest, DropsAreHandedOverOnceInDeathOrder) {
    auto& drops = DropDataManager::Instance();
    // DropDataManager is a singleton, so ids left by earlier tests have to go before the first
    // read.
    drops.ClearDropIDs();
    EXPECT_FALSE(drops.GetAllBeKilledAiPkgId().has_value());  // none, not an empty list
    // The repeated 5 must survive: each death adds its own entry, so the ids form an ordered list
    // and not a set.
    for (int id : {5, 7, 5}) drops.AddDropID(id);
    EXPECT_EQ(drops.GetAllBeKilledAiPkgId(), std::optional<std::vector<int>>({5, 7, 5}));
    // Reading the ids also empties the list, so a second read without a new death has no value.
    EXPECT_FALSE(drops.GetAllBeKilledAiPkgId().has_value());
    drops.AddDropID(9);
    drops.ClearDropIDs();  // the report's reply
    EXPECT_FALSE(drops.GetAllBeKilledAiPkgId().has_value());
}

TEST_F(DropsAndDebugTest, TheOverridesApplyOnlyInTheEditor) {
    DebugMode mode;
    mode.debugPlayer.hp = 900;
    mode.debugPlayer.grenadeCount = 3;
    // The second number is the level that fills missing widgets: 1001 has level 4 and no widgets,
    // so it ends with six 4s, while 1002 brings six values and keeps them.
    mode.debugPlayer.playerWeapons = {{1001, 4, 2, {}}, {1002, 1, 1, {1, 2, 3, 4, 5, 6}}, {1003, 1, 1, {}}};
    mode.debugPlayer.debugLans = {{7, 300}};
    mode.debugPlayer.lansHitPercent = 40;

    ActorData device;
    mode.DebugMe(device);  // a device build
    EXPECT_EQ(device.hp(), 0);
    EXPECT_TRUE(device.skills->empty());

    ActorData data;
    // Apply writes the overrides without the editor check that stopped DebugMe, so they can be
    // tested in this build.
    mode.Apply(data);
    EXPECT_EQ(data.hp(), 900);
    EXPECT_EQ(data.defaultHP, 900);
    EXPECT_FLOAT_EQ(data.reloadSpeedFactor, 1);
    ASSERT_EQ(data.skills->size(), 4u);
    // This 1001 is a skill id and has nothing to do with the weapon 1001 above.
    EXPECT_EQ((*data.skills)[0]->skillId, 1001);
    EXPECT_EQ((*data.skills)[0]->OriginCount, 3);
    EXPECT_EQ((*data.skills)[3]->OriginCount, 99);
    ASSERT_EQ(data.playerWeapons.size(), 2u);  // the third weapon has no slot
    ASSERT_TRUE(data.playerWeapons[0] && data.playerWeapons[1]);
    EXPECT_EQ(data.playerWeapons[0]->props.widgets, (std::array<int, 6>{4, 4, 4, 4, 4, 4}));  // too few: all at level
    EXPECT_EQ(data.playerWeapons[1]->props.widgets, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(data.lansDatas.size(), 1u);
    // The second number of the debugLans entry becomes the hp, while the hit percentage comes from
    // the single lansHitPercent.
    EXPECT_EQ(data.lansDatas[0]->hp(), 300);
    EXPECT_FLOAT_EQ(data.lansDatas[0]->aiHitPercent, 40);
}

TEST_F(DropsAndDebugTest, TheBotManagerKeepsOneInterfaceAndNoOneElseHasEnergy) {
    auto& bots = BattleBotManager::Instance();
    // With no stored interface EnterBattle has nothing to hand out and returns null.
    bots.BattleUI = {};
    EXPECT_EQ(bots.EnterBattle(3, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)), nullptr);
    auto* ui = engine::SceneObject::Create("BattleUI");
    auto* pool = engine::SceneObject::Create("pool");
    bots.BattleUI = ui;
    bots.pool = pool;
    bots.SetBattleHide();
    EXPECT_FALSE(ui->activeSelf());
    EXPECT_EQ(ui->transform().parent(), &pool->transform());
    // Hiding parks the interface under the pool; resetting returns the same object, detached from
    // it.
    EXPECT_EQ(bots.ResetBattleUI(), ui);
    EXPECT_EQ(ui->transform().parent(), nullptr);
    // The manager outlives the test, so it must not keep pointers to this scene's objects.
    bots.BattleUI = {};
    bots.pool = {};

    EXPECT_FALSE(BattleUtil::checkEnergy(nullptr));
}

}  // namespace
