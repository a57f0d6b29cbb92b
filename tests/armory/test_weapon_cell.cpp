// The weapon cell of the armory lists: owned, new, carried and upgrade marks, the name rule, the
// selection that follows a click, and the discount badge.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/PartUpgradeItem.h"
#include "armory/StorageManager.h"
#include "armory/WeaponCell.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"

namespace {

using engine::SceneObject;

// Goods 1001 and 1002 sell their weapons; goods 1003 unlocks by a task.
const char* kConfig_WeaponCell = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, star_max INTEGER, s_type INTEGER,
  chaptershow TEXT);
INSERT INTO WeaponInfo VALUES (1001, 2, 'M24', 1, 1, '1'), (1002, 2, 'SVD', 1, 1, '2'), (1003, 2, 'SVD', 1, 1, '3');
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, name TEXT, price_type TEXT, price TEXT,
  unlock_type INTEGER, unlock_num INTEGER, item1_id INTEGER, item1_num INTEGER);
INSERT INTO PurchaseItem VALUES (1001, 1, 'weapon_name_1001', '1', '100', 0, 0, 1001, 1),
  (1002, 1, 'weapon_name_1002', '1', '200', 0, 0, 1002, 1), (1003, 1, 'weapon_name_1003', '1', '300', 3, 1, 1003, 1);
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER);
INSERT INTO WeaponPartInfo VALUES (100211, 1002, 1, 1), (100221, 1002, 2, 1);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

// Gives the player one carried weapon, 1001, and builds cells by hand instead of from a prefab.
// Ownership is made by putting data into the storage's dictionary, not by rows in the player
// database. The role, the storage and the upgrade list are shared instances, so what a test
// changes there has to be undone.
class WeaponCellTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        // The player store only has to open; no test here reads the table.
        Open(kConfig_WeaponCell, "CREATE TABLE p (id INTEGER);");
        auto role = std::make_shared<UserRoleInfo>();
        // The role's primary weapon decides which cell starts selected, while the equip state set
        // below drives the carried mark, so both name 1001.
        role->srvData.primary = 1001;
        UserRoleManager::Instance().userRoleInfo = role;
        Own(1001)->equipState = WeaponEquipState::PlayerPrimary;
    }
    void TearDown() override {
        // The role is held by a shared instance and would otherwise outlive the test.
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    // Makes a weapon owned and returns the same object the dictionary holds, so a state set on it
    // afterwards, as in SetUp, is seen by the cells.
    std::shared_ptr<WeaponData> Own(int weaponId) {
        auto weapon = StorageManager::Instance().GetLocalWeaponData(weaponId);
        StorageManager::Instance().weaponDict.Set(weaponId, weapon);
        return weapon;
    }
    // Builds a cell for a goods id, with each mark as a small object of its own, and initialises
    // it as a list would, with the goods row and a second option of 0.
    WeaponCell* Cell(int goodsId) {
        auto* obj = SceneObject::Create("Cell");
        // The object stays inactive until its fields are filled, so that code run on activation
        // does not meet empty references.
        obj->SetActive(false);
        auto* cell = obj->AddComponent<WeaponCell>();
        // Marks start hidden, so one that is visible later was switched on by the cell itself.
        auto mark = [&](const char* name) {
            auto* m = SceneObject::Create(name);
            m->transform().SetParent(&obj->transform(), false);
            m->SetActive(false);
            return m;
        };
        cell->Select = mark("Select"), cell->Lock = mark("Lock"), cell->Equip = mark("Equip");
        cell->New = mark("New"), cell->Have = mark("Have"), cell->GantanhaoObj = mark("Gantanhao");
        cell->DiscountIcon = mark("Discount");
        cell->WeaponName = mark("Name")->AddComponent<engine::Text>();
        cell->Gantanhao = cell->GantanhaoObj->AddComponent<engine::Text>();
        cell->DiscountText = cell->DiscountIcon->AddComponent<engine::Text>();
        cell->RedNumber = SceneObject::Create("Number")->AddComponent<engine::Text>();
        // The number sits inside the red badge, and the cell shows or hides that parent rather
        // than the text, so it needs a parent of its own.
        cell->RedNumber->transform().SetParent(&mark("Red")->transform(), false);
        obj->SetActive(true);
        cell->Init(Options{std::any(Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId)), std::any(0)});
        return cell;
    }
    // Reads the mark's own switch and ignores whether its parents are active.
    static bool Shown(const engine::Ref<SceneObject>& mark) { return mark->activeSelf(); }
};

// The new mark depends on a device setting written by the first click, not on the cell's own
// state. That is why a freshly built cell for the same weapon no longer shows it.
TEST_F(WeaponCellTest, ABoughtWeaponIsNewUntilItsFirstClickAlsoAfterARestart) {
    auto* cell = Cell(1002);
    EXPECT_FALSE(Shown(cell->Have));
    // The cell was built before the purchase and does not notice it by itself; the redraw below
    // picks it up.
    Own(1002);
    cell->flush();  // the armory page redraws after a purchase
    EXPECT_TRUE(Shown(cell->Have));
    EXPECT_TRUE(Shown(cell->New));
    EXPECT_FALSE(Shown(cell->Equip));
    cell->OnthisBtnClick();
    EXPECT_EQ(engine::Settings::GetInt("10021"), 1);
    cell->flush();
    EXPECT_FALSE(Shown(cell->New));
    EXPECT_FALSE(Shown(Cell(1002)->New));  // a cell of a later run reads the same device key

    auto* carried = Cell(1001);
    EXPECT_TRUE(Shown(carried->Equip));
    EXPECT_TRUE(Shown(carried->Select));  // the primary starts selected
}

// Cell a is never told directly about the click on b, yet it loses its mark, so the selection is
// common to the cells and there is one at a time.
TEST_F(WeaponCellTest, AClickMovesTheSelectionMarkAcrossTheList) {
    auto* a = Cell(1001);
    auto* b = Cell(1002);
    EXPECT_TRUE(Shown(a->Select));
    EXPECT_FALSE(Shown(b->Select));
    b->OnthisBtnClick();
    EXPECT_FALSE(Shown(a->Select));
    EXPECT_TRUE(Shown(b->Select));
}

// Goods 1003 has unlock type 3 where the others have 0. That alone replaces the name with question
// marks and keeps the lock.
TEST_F(WeaponCellTest, TaskGoodsHideTheirNameAndStayLocked) {
    auto* cell = Cell(1003);
    EXPECT_EQ(cell->WeaponName->text(), "???");
    EXPECT_TRUE(Shown(cell->Lock));
    EXPECT_NE(Cell(1002)->WeaponName->text(), "???");
}

// Both badges count the finished upgrades of the cell's own weapon. The completion event then
// hides the red badge and makes the other count again, from 2 to 1.
TEST_F(WeaponCellTest, FinishedUpgradesCountOnBothBadgesUntilTheCompletionEvent) {
    auto& upgrades = WeaponPartUpgradeManager::Instance().PartUpgradeItemList;
    for (int row : {100211, 100221}) {
        auto item = std::make_shared<PartUpgradeItem>();
        item->weaponPartInfo = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(row);
        // An upgrade counts as finished when the calculated time has passed the completion time,
        // here 200 against 100.
        item->CompleteTime = 100, item->CureentCalculateTime = 200;  // done
        upgrades.push_back(item);
    }
    auto* cell = Cell(1002);
    engine::SceneObject* red = cell->RedNumber->transform().parent()->gameObject();
    EXPECT_TRUE(red->activeSelf());
    EXPECT_EQ(cell->RedNumber->text(), "2");
    EXPECT_TRUE(Shown(cell->GantanhaoObj));
    EXPECT_EQ(cell->Gantanhao->text(), "2");
    // Removing the item changes nothing on screen by itself; the event sent next triggers the
    // recount.
    upgrades.pop_back();
    EventDispatcher::SendEvent("UI_Upgrade_TimeComplete_Show");
    EXPECT_FALSE(red->activeSelf());
    EXPECT_EQ(cell->Gantanhao->text(), "1");
    // The list is shared, so leftovers would be counted by cells of later tests.
    upgrades.clear();
}

// The value is in tenths of a percent: 250 becomes 25% without a decimal, and 333 becomes 33.3%.
TEST_F(WeaponCellTest, TheFeaturedDiscountShowsItsPercentage) {
    auto& catalogue = WeaponManager::Instance();
    const std::pair<int, std::string> cases[] = {{250, "25%"}, {333, "33.3%"}};
    for (const auto& [int2, text] : cases) {
        PMS_WeaponOff off;
        off.WeaponId(1002);
        off.int2 = int2;
        // Set before the cell is built, because the badge is filled while the cell initialises. A
        // cell for another weapon must not show it.
        catalogue.WeaponOffMost = off;
        auto* cell = Cell(1002);
        EXPECT_TRUE(Shown(cell->DiscountIcon));
        EXPECT_EQ(cell->DiscountText->text(), text);
        EXPECT_FALSE(Shown(Cell(1001)->DiscountIcon));
    }
    // The catalogue is shared, so the discount is taken away again for later tests.
    catalogue.WeaponOffMost.reset();
}

}  // namespace
