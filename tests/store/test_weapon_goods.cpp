// The unlock rule of weapon goods and the chapter weapons of the shelf.
#include <gtest/gtest.h>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "core/Assert.h"
#include "data/DataStore.h"
#include "services/ServiceFixture.h"
#include "store/StoreManager.h"

namespace {

using servicetest::ServiceTest;

// Each goods row tries one rule: 801 has none, 802 a stage, 803 and 804 an achievement, 805 a
// task, and 806 none but on a weapon of s_type 3. The chapter test shelves 801 to 804 too, so
// changing their type, s_type or chapter_id can shift which weapon it finds first.
const char* kConfig_WeaponGoods = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, price_type TEXT, price TEXT,
  unlock_type INTEGER, unlock_num INTEGER);
INSERT INTO PurchaseItem VALUES (801, 1, 1, '1', '10', 0, 0), (802, 1, 1, '1', '10', 1, 100101),
  (803, 1, 1, '1', '10', 2, 1), (804, 1, 1, '1', '10', 2, 2), (805, 1, 1, '1', '10', 3, 0),
  (806, 1, 1, '1', '10', 0, 0), (807, 1, 1, '1', '10', 0, 0);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, s_type INTEGER, chapter_id REAL);
INSERT INTO WeaponInfo VALUES (801, 2, 1, 2), (802, 5, 1, 1), (803, 1, 2, 1), (804, 2, 1, 1), (805, 2, 1, 1),
  (806, 2, 3, 1);
)";
// Achievement 1 stands at 2 and achievement 2 at 1. Goods 803 asks for the first and opens; 804
// asks for the second and stays shut.
const char* kPlayer = R"(
INSERT INTO player_achivement VALUES (39, 1, 2, 0, 0, 0), (39, 2, 1, 0, 0, 0);
)";

class WeaponGoodsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_WeaponGoods, kPlayer);
    }
    // The dictionaries belong to a singleton and outlast the test, so they are emptied before
    // another test fills its own. BestWeaponTest inherits this.
    void TearDown() override {
        StorageManager::Instance().weaponDict.Clear();
        StorageManager::Instance().localAllWeaponDic.Clear();
        ServiceTest::TearDown();
    }
    // Makes a record with just its weaponInfo set, looked up in the configuration, so it can be
    // used only after StartServices.
    static std::shared_ptr<WeaponData> Weapon(int id) {
        auto weapon = std::make_shared<WeaponData>();
        weapon->weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        return weapon;
    }
};

// A rule that is met is no longer reported: 803 comes back as NoType and 0 although its row names
// an achievement. NoType alone does not mean open, though, since 801 and 806 both return it with
// opposite flags.
TEST_F(WeaponGoodsTest, TheUnlockRuleByItsType) {
    struct Case {
        int goods;
        UnLockType type;
        int num;
        bool open;
    } cases[] = {
        {801, UnLockType::NoType, 0, true},                 // no rule
        {802, UnLockType::LockType_Stage, 100101, false},   // the stage not won
        {803, UnLockType::NoType, 0, true},                 // the achievement reached
        {804, UnLockType::LockType_Achievement, 2, false},  // ... not yet
        {805, UnLockType::LockType_Task, 0, false},
        {806, UnLockType::NoType, 0, false},  // a VIP weapon without a rule: the fresh result, not locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        const PurchaseLock lock = StoreManager::IsLockPurchase(c.goods);
        EXPECT_EQ(lock.UnlockType, c.type);
        EXPECT_EQ(lock.num, c.num);
        // Despite its name, islock is true when the goods are open to buy and false when they are
        // not.
        EXPECT_EQ(lock.islock, c.open);
    }
    // An owned weapon is open whatever its rule.
    StorageManager::Instance().weaponDict.Set(805, Weapon(805));
    EXPECT_TRUE(StoreManager::IsLockPurchase(805).islock);
    // Goods without a weapon record are no weapon goods.
    EXPECT_THROW(StoreManager::IsLockPurchase(807), AssertException);
}

// The searches walk the shelf and take the first match. For the Falcrest gold weapon, 801 fails on
// its chapter, 802 on type 5 and 803 on s_type 2, which leaves 804.
TEST_F(WeaponGoodsTest, ChapterWeaponsAreTheFirstOfTheShelfInTheNewestChapter) {
    auto& shelf = StorageManager::Instance().localAllWeaponDic;
    for (int id : {801, 802, 803, 804}) shelf.Set(id, Weapon(id));
    EXPECT_EQ(StoreManager::GetCurrentChapterGoldWeapon(), *shelf.Find(802));  // 801 is of chapter 2
    EXPECT_EQ(StoreManager::GetCurrentChapterDiamondWeapon(), *shelf.Find(803));
    EXPECT_EQ(StoreManager::GetCurrentChapterFalcrestGoldWeapon(), *shelf.Find(804));
    EXPECT_EQ(StoreManager::GetCurrentChapterPistolGoldWeapon(), nullptr);
}

// --- best-weapon searches ---

const char* kBestConfig = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, price_type TEXT, price TEXT,
  unlock_type INTEGER, unlock_num INTEGER, "order" INTEGER);
INSERT INTO PurchaseItem VALUES (901, 1, 1, '1', '10', 0, 0, 1), (902, 1, 1, '1', '10', 0, 0, 5),
  (903, 1, 1, '1', '10', 0, 0, 5), (904, 1, 1, '1', '10', 0, 0, 9), (905, 1, 1, '1', '10', 0, 0, 8),
  (906, 1, 1, '1', '10', 1, 100101, 7), (907, 1, 1, '1', '10', 0, 0, 3);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, s_type INTEGER, chapter_id REAL, chaptershow TEXT,
  isHide INTEGER);
INSERT INTO WeaponInfo VALUES (901, 2, 1, 1, '1', 0), (902, 2, 1, 1, '1', 0), (903, 2, 1, 1, '1', 0),
  (904, 2, 1, 2, '2', 0), (905, 2, 1, 1, '1', 1), (906, 2, 1, 1, '1', 0), (907, 5, 1, 1, '1', 0);
)";

class BestWeaponTest : public WeaponGoodsTest {
protected:
    // Calls ServiceTest::SetUp and passes over the direct parent's, which would start the services
    // with the other configuration. The shelf is filled afterwards, because Weapon reads the rows.
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kBestConfig, "");
        for (int id = 901; id <= 907; ++id) StorageManager::Instance().localAllWeaponDic.Set(id, Weapon(id));
        StorageManager::Instance().weaponDict.Set(1, Weapon(901));  // the only owned weapon
    }
    // Gives 0 for a missing weapon or record, so a failed search is reported as a plain id
    // mismatch.
    static int Id(const std::shared_ptr<WeaponData>& w) { return w && w->weaponInfo ? w->weaponInfo->id : 0; }
};

// For chapter 1 the first search drops 904, whose order is 9, and takes 905 with order 8, so
// isHide does not count there. It does count in the Falcrest search below.
TEST_F(BestWeaponTest, TheHighestGoodsOrderMeetingTheConditionsFromTheStrongestOwnedWeapon) {
    // 903 ties 902 and comes later; 904 opens only in chapter 2; 905 is hidden; 906 is locked.
    EXPECT_EQ(Id(StoreManager::GetUnlockWeaponMaxPower(1)), 905);
    // Chapter 2 lets 904 in, and its order 9 beats the 8 of 905.
    EXPECT_EQ(Id(StoreManager::GetUnlockWeaponMaxPower(2)), 904);
    EXPECT_EQ(Id(StoreManager::GetUnlockIsActiveWeaponMaxPower(2)), 901);  // nothing better is owned
    // Without hidden 905, locked 906 and 904 of chapter 2, the best order left is 5. It is shared
    // by 902 and 903, and a tie keeps the earlier one.
    EXPECT_EQ(Id(StoreManager::GetUnlockIsActiveFalcrestMaxPower()), 902);
    // No owned shotgun, pistol or rifle to start from: none, whatever the shelf holds.
    EXPECT_EQ(StoreManager::GetUnlockShotGunWeaponMaxPower(), nullptr);
    EXPECT_EQ(StoreManager::GetUnlockHandGunWeaponMaxPower(), nullptr);
    EXPECT_EQ(StoreManager::GetUnlockRifleWeaponMaxPower(), nullptr);
}

}  // namespace
