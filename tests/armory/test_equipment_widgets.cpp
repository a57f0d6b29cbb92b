// The equipment records of the sample content and their copies, and the dormant upgrade widgets:
// the value pair with its arrow, a role's slot level, and a component nobody holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "armory/ArmoryFixture.h"
#include "armory/ComponentItem.h"
#include "armory/UpgradeEquipWidget.h"
#include "armory/UpgradeLabelExt.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/WeaponRecords.h"
#include "progression/UserRoleManager.h"

namespace {

using engine::SceneObject;

// The first test reads equipment records from the sample and checks that their copies are
// independent. The others build a widget on bare scene objects, assign its parts and data by hand,
// refresh it and read the labels back. Where a widget looks up configuration or the player's role,
// the test first opens a tiny database or sets the role manager's shared state.
class EquipmentWidgetsTest : public armorytest::ArmoryTest {};

TEST_F(EquipmentWidgetsTest, TheSampleEquipmentRowsLoadAndCopyFieldByField) {
    OpenSample();
    const auto* level = Wexlo::DAO<Wexlo::EquipmentLevel>::GetById(101002);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->user_type, 1);
    EXPECT_EQ(level->hp, 40);
    // The stored decimals have no exact float form, so these are compared with a tolerance.
    EXPECT_FLOAT_EQ(level->crit, 0.02f);
    EXPECT_FLOAT_EQ(level->hit_ratio, 0.01f);
    Wexlo::EquipmentLevel levelCopy = Wexlo::EquipmentLevel::Copy(*level);
    EXPECT_NE(&levelCopy, level);
    EXPECT_EQ(levelCopy.id, 101002);
    EXPECT_EQ(levelCopy.hurt_avoid, level->hurt_avoid);
    EXPECT_FLOAT_EQ(levelCopy.reload_speed, level->reload_speed);

    const auto* upgrade = Wexlo::DAO<Wexlo::EquipmentUpgrade>::GetById(101002);
    ASSERT_NE(upgrade, nullptr);
    Wexlo::EquipmentUpgrade upgradeCopy = Wexlo::EquipmentUpgrade::Copy(*upgrade);
    upgradeCopy.need_w = 99;  // the copy is its own
    // Still 2 after the copy was set to 99, so the loaded record that other readers share is
    // untouched.
    EXPECT_EQ(upgrade->need_w, 2);
    EXPECT_EQ(upgradeCopy.cost_gold, 800);
    EXPECT_EQ(upgradeCopy.mat_id_w, 5001);
}

// Equal and falling values both hide the second label and the arrow, as 0.25 to 0.25 and 1.5 to
// 1.0 show.
TEST_F(EquipmentWidgetsTest, TheUpgradedValueAndArrowShowOnlyWhenTheValueGrows) {
    auto* obj = SceneObject::Create("row");
    auto* row = obj->AddComponent<UpgradeLabelExt>();
    row->value1 = SceneObject::Create("v1", obj)->AddComponent<engine::Text>();
    row->value2 = SceneObject::Create("v2", obj)->AddComponent<engine::Text>();
    row->arraw = SceneObject::Create("arrow", obj);
    const struct {
        // A pointer to the method lets one table drive all the formats; its signature selects the
        // float version of RefreshInt.
        void (UpgradeLabelExt::*refresh)(float, float);
        float v, next;
        const char *first, *second;  // second: null when hidden
    } cases[] = {
        {&UpgradeLabelExt::RefreshPercent, 0.25f, 0.25f, "0.25%", nullptr},
        {&UpgradeLabelExt::RefreshPercent, 0.25f, 0.3f, "0.25%", "0.30%"},
        {&UpgradeLabelExt::RefreshPercentMultiply100, 0.125f, 0.2f, "12.50%", "20.00%"},
        {&UpgradeLabelExt::RefreshFloat, 1.5f, 1.0f, "1.50", nullptr},
        {&UpgradeLabelExt::RefreshInt, 7.9f, 9.2f, "7", "9"},
    };
    // One row serves all cases and goes from hidden to shown and back, so each refresh has to set
    // the visibility both ways.
    for (const auto& c : cases) {
        (row->*c.refresh)(c.v, c.next);
        EXPECT_EQ(row->value1->text(), c.first);
        EXPECT_EQ(row->value2->gameObject()->activeSelf(), c.second != nullptr) << c.first;
        EXPECT_EQ(row->arraw->activeSelf(), c.second != nullptr) << c.first;
        if (c.second) EXPECT_EQ(row->value2->text(), c.second);
    }
    // A float cannot hold 16777217 and would round it to 16777216, making the values equal and
    // hiding the growth. The whole-number call must therefore compare and print without passing
    // through float.
    row->RefreshInt(16777216, 16777217);  // apart only as whole numbers
    EXPECT_EQ(row->value2->text(), "16777217");
}

TEST_F(EquipmentWidgetsTest, OnlyThePlayersSlotShowsALevel) {
    Open("CREATE TABLE c (id INTEGER);", "CREATE TABLE p (id INTEGER);");
    auto role = std::make_shared<UserRoleInfo>();
    // Equipment types count from 1 and this list from 0, so type 2 used below reads the second
    // entry, 5.
    role->srvData.equips = {3, 5, 0, 0, 0};
    UserRoleManager::Instance().userRoleInfo = role;
    const std::string lv = Wexlo::Localization::GetText("info004") + " ";
    // Both widgets see the same role data; only the owner type differs, and the one that is not
    // the player's must show 0 instead of borrowing the 5.
    for (auto [type, shown] : {std::pair{Wexlo::RoleType::Player, "5"}, std::pair{Wexlo::RoleType::Lansquenet, "0"}}) {
        auto* obj = SceneObject::Create("equip");
        auto* widget = obj->AddComponent<UpgradeEquipWidget>();
        widget->lvLabel = SceneObject::Create("lv", obj)->AddComponent<Label>();
        widget->ownedRoleType = type;
        widget->upgradeEquipType = 2;
        widget->RefreshUI();
        EXPECT_EQ(widget->lvLabel->Text(), lv + shown);
    }
    // The manager is a singleton and would carry this role into later tests.
    UserRoleManager::Instance().userRoleInfo.reset();
}

TEST_F(EquipmentWidgetsTest, AComponentNobodyHoldsShowsACountOfNone) {
    Open("CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, sub_type INTEGER, icon TEXT, color INTEGER);"
         "INSERT INTO Props VALUES (5101, 'part_a', 5, 6, 'c5101', 3);",
         "CREATE TABLE p (id INTEGER);");
    auto* obj = SceneObject::Create("component");
    auto* item = obj->AddComponent<ComponentItem>();
    item->numLabel = SceneObject::Create("num", obj)->AddComponent<engine::Text>();
    item->componentName = SceneObject::Create("name", obj)->AddComponent<Label>();
    item->RefreshUI();  // nothing to draw yet
    EXPECT_EQ(item->numLabel->text(), "");
    // The configuration alone is enough to draw: the name appears, and the missing holding counts
    // as 0.
    item->propCfg = Wexlo::DAO<Wexlo::Props>::GetById(5101);
    item->RefreshUI();
    EXPECT_EQ(item->numLabel->text(), "X 0");
    // The label keeps the text key from the table, so the check does not depend on a translation.
    EXPECT_EQ(item->componentName->Key(), "part_a");
    // The second argument is the held count, which the refresh turns into "X 4".
    item->propInfo = std::make_shared<PropInfo>(5101, 4, 0, 0);
    item->OnRefresh();
    EXPECT_EQ(item->numLabel->text(), "X 4");
}

}  // namespace
