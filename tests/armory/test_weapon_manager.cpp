// The weapon catalogue: lists by type, the day's discounts and their prices, chapter use, picks and the
// target range's recommendation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "core/EventDispatcher.h"
#include "data/DataStoreEventType.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceClock.h"
#include "progression/UserRoleManager.h"

namespace {

// Each day's draw is stamped with this clock, and adding 86400 seconds reaches the next day.
constexpr double kDay1 = 1777636800;  // 2026-05-01 12:00 UTC

// 800 scoped (gold), 801 shotgun (diamonds, chapters 1-3), 802 VIP, 803 outside the catalogue,
// 804 hidden pistol (chapters 2-4), 805 owned and equipped. 800, 801 and 804 cost 1000 gold or 100 gems.
const char* kConfig_WeaponManager = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, s_type INTEGER, u_type INTEGER, isHide INTEGER,
  chaptershow TEXT, firemax INTEGER, star_max INTEGER, fire INTEGER);
INSERT INTO WeaponInfo VALUES (800, 2, 1, 0, 0, '1', 300, 1, 90), (801, 5, 2, 0, 0, '1-3', 200, 1, 80),
  (802, 2, 3, 0, 0, '1', 500, 1, 70), (803, 1, 1, 1, 0, '1', 100, 1, 60), (804, 6, 1, 0, 1, '2-4', 150, 1, 50),
  (805, 2, 1, 0, 0, '1', 250, 1, 40);
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, price_type TEXT, price TEXT);
INSERT INTO PurchaseItem VALUES (800, 1, '1|2', '1000|100'), (801, 1, '1|2', '1000|100'), (802, 1, '2', '50'),
  (804, 1, '1|2', '1000|100'), (805, 1, '1', '400');
CREATE TABLE WeaponOff (id INTEGER, off TEXT);
INSERT INTO WeaponOff VALUES (1, '0.25'), (2, '0.125');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1), (1101, 1, 1);
)";
// The player owns just 805, carried as the primary. The team table is present but empty, because
// reading an equip state may query it.
const char* kPlayer_WeaponManager = R"(
CREATE TABLE player (id INTEGER PRIMARY KEY, uid INTEGER, gid INTEGER, ot INTEGER, name TEXT, skin INTEGER,
  hat INTEGER, mask INTEGER, level INTEGER, exp INTEGER, ep INTEGER, ep_update INTEGER, vip INTEGER,
  diamond_acc INTEGER, create_time INTEGER, status INTEGER, token TEXT, blocked INTEGER, last_login INTEGER);
INSERT INTO player (id, level) VALUES (39, 1);
CREATE TABLE player_module_status (player_id INTEGER, type INTEGER, int1 INTEGER, int2 INTEGER, int3 INTEGER,
  int4 INTEGER, int5 INTEGER, int6 INTEGER, PRIMARY KEY (player_id, type));
CREATE TABLE player_weapon (id INTEGER, player_id INTEGER, weapon_id INTEGER, star INTEGER, level INTEGER,
  rev_id INTEGER, equiped INTEGER);
INSERT INTO player_weapon VALUES (805, 39, 805, 1, 1, 1011, 1);
CREATE TABLE player_team (player_id INTEGER, slot1 INTEGER, slot2 INTEGER, slot3 INTEGER);
)";
// Names the same two-column key as the table, so one player has one record per status type.
const char* kSchema = R"({"data": [{"tbl": "player_module_status", "pk": ["player_id", "type"],
  "cols": {"player_id": 1, "type": 1, "int1": 1, "int2": 1, "int3": 1, "int4": 1, "int5": 1, "int6": 1}}]})";

// Keeps the order of the rows, so the tests check the order of a list as well as its content.
std::vector<int> Ids_WeaponManager(const std::vector<const Wexlo::WeaponInfo*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->id);
    return ids;
}

// Brings up the player's data in the order the catalogue depends on, then lets it draw the day's
// discounts. The draw is random and is written to the player's status records, so the clock, the
// seed, the role and the owned weapons must all be in place before the catalogue is initialised.
class CatalogueTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_WeaponManager, kPlayer_WeaponManager);
        ASSERT_TRUE(DataStore::Instance().InitPlayerTablesFromText(kSchema));
        // Set by hand because the tables were opened directly instead of through the store's usual
        // start.
        DataStore::Instance()._initialized = true;
        engine::DeviceClock::Set(kDay1);
        // A fixed seed makes the draw repeatable; the tests still accept each of the possible
        // featured weapons, so they do not hang on one sequence.
        engine::Random::InitState(5);
        auto role = std::make_shared<UserRoleInfo>();
        role->srvData.id = 39;
        // The amounts sit at the edges of the prices: 50 diamonds are exactly half of 100, and 400
        // gold are less than half of 1000.
        role->srvData.gold = 400;
        role->srvData.diamond = 50;
        UserRoleManager::Instance().userRoleInfo = role;
        // Needs the role set just above, whose id selects the player's records.
        UserRoleManager::Instance().InitPlayerModuleStatus();
        auto& storage = StorageManager::Instance();
        // Storage comes before the catalogue, which sorts weapons into owned and locked and leaves
        // owned ones out of the draw.
        storage.Init();
        storage.InitPropsCache();
        storage.InitWeaponData();
        catalogue().Init();
    }
    void TearDown() override {
        // The role is dropped before the databases close, as it is held by a shared instance.
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    static WeaponManager& catalogue() { return WeaponManager::Instance(); }
    // The table event of a bought weapon, as the purchase reply sends it.
    static void Buy(int weaponId) {
        // The options are the table name, a number and the changed row. No row is written to the
        // database; listeners work from the map alone.
        const std::string table = "player_weapon";
        Wexlo::RowMap row{
            {"id", weaponId}, {"weapon_id", weaponId}, {"star", 1}, {"level", 1}, {"equiped", 0}};
        EventDispatcher::SendEvent(table, Options{std::any(table), std::any(0), std::any(row)});
    }
    // Counts what was really stored, over the eight status types from 650 to 657. A query without
    // a result counts as zero.
    static int StoredRecords() {
        auto rows =
            DataStore::Instance().Query("select * from player_module_status where type between 650 and 657");
        return rows ? static_cast<int>(rows->size()) : 0;
    }
};

// Follows the first start of a day: which weapons are listed, what the draw made of the prices,
// what was stored, and whether the player can pay.
TEST_F(CatalogueTest, ListsByTypeAndPricesWithTheDaysDiscounts) {
    auto& c = catalogue();
    std::vector<int> all;
    for (const auto& [id, info] : c.WeaponAll) all.push_back(id);
    // Weapon 803 is left out, while the hidden 804 stays in.
    EXPECT_EQ(all, (std::vector<int>{800, 801, 802, 804, 805}));
    // There is an entry for each of the seven types, even an empty one such as the rockets, so
    // looking up a type without weapons gives an empty list.
    EXPECT_EQ(c.mWeaponAllType.size(), 7u);
    EXPECT_EQ(Ids_WeaponManager(c.mWeaponAllType[WeaponType::Snipe]), (std::vector<int>{800, 802, 805}));
    EXPECT_TRUE(c.mWeaponAllType[WeaponType::Rocket].empty());
    // The locked list drops the owned 805 but keeps the order of the others.
    EXPECT_EQ(Ids_WeaponManager(c.mWeaponLockAllType[WeaponType::Snipe]), (std::vector<int>{800, 802}));
    EXPECT_FALSE(c.WeaponLock.Contains(805));
    ASSERT_TRUE(c.WeaponEquiped);
    EXPECT_EQ(c.WeaponEquiped->props.weapon_id, 805);

    // One featured weapon at 0.25 off; every other weapon on sale has its type's 0.125.
    ASSERT_TRUE(c.WeaponOffMost);
    const int featured = c.WeaponOffMost->WeaponId();
    EXPECT_TRUE(std::set<int>({800, 801, 804}).count(featured)) << featured;  // never the VIP one
    // 1000 × (1 - 0.25) = 750. With the last argument true the discount is left out and the full
    // price comes back.
    EXPECT_EQ(c.GetWeaponPrice(featured, 1, false), 750);
    EXPECT_EQ(c.GetWeaponPrice(featured, 1, true), 1000);
    EXPECT_FLOAT_EQ(c.GetWeaponPriceOff(featured, 1), 0.25f);
    for (int other : {800, 801, 804}) {
        if (other == featured) continue;
        EXPECT_EQ(c.GetWeaponPrice(other, 2, false), 88) << other;  // 87.5 to the even neighbour
        EXPECT_EQ(c.GetWeaponPrice(other, 1, false), 875) << other;
    }
    // The VIP weapon costs only diamonds and gets no type discount, although other weapons of its
    // type do.
    EXPECT_EQ(c.GetWeaponPrice(802, 2, false), 50);
    // A weapon that is not sold, and a currency in which it has no price, give a number too high
    // to pay instead of an error.
    EXPECT_EQ(c.GetWeaponPrice(803, 1, false), 999999999);
    EXPECT_EQ(c.GetWeaponPrice(800, 4, false), 999999999);
    EXPECT_EQ(StoredRecords(), 8);  // the featured one and one per type, with or without a weapon
    const PlayerModuleStatus* held = UserRoleManager::Instance().GetPlayerModuleStatus(650);
    ASSERT_NE(held, nullptr);
    // The first value of the record is the drawn weapon and the third is the time of the draw,
    // which later decides whether the draw still holds.
    EXPECT_EQ(held->int1, featured);
    EXPECT_EQ(held->int3, static_cast<int>(kDay1));

    EXPECT_TRUE(c.GetIsEnoughMoneyBugWeapon(805, 0, 1));  // owned
    EXPECT_TRUE(c.GetIsEnoughMoneyBugWeapon(803, 0, 1));  // outside the catalogue
    // The full price of 100 diamonds is beyond the 50 held. At half price the two are equal, and
    // equal is enough.
    EXPECT_FALSE(c.GetIsEnoughMoneyBugWeapon(800, 0, 2));
    EXPECT_TRUE(c.GetIsEnoughMoneyBugWeapon(800, 0.5f, 2));
    // A currency in which the weapon is not offered counts as not affordable, unlike a weapon that
    // is missing from the catalogue altogether.
    EXPECT_FALSE(c.GetIsEnoughMoneyBugWeapon(800, 0, 4));
    EXPECT_TRUE(c.GetIsEnoughMoneyBugWeapon(800, 0.5f, 0));  // any currency will do
}

// Buying the featured weapon ends its discount at once without a new draw. The stored record keeps
// naming it, so signing in again on the same day neither brings the discount back nor picks
// another weapon.
TEST_F(CatalogueTest, ABoughtFeaturedWeaponLosesItsDiscountUntilTheNextDayDrawsAnew) {
    auto& c = catalogue();
    const int featured = c.WeaponOffMost->WeaponId();
    std::vector<int> changed;
    // Collects the weapon ids announced by the catalogue, to show that one purchase is announced
    // exactly once.
    EventDispatcher::OnEvent heard([&](bool, const MaybeOptions& o) {
        changed.push_back(std::any_cast<std::shared_ptr<WeaponData>>((*o)[0])->props.weapon_id);
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("Data_Weapon_Unlock_Change", heard);
    Buy(featured);
    EXPECT_EQ(changed, std::vector<int>{featured});
    EXPECT_FALSE(c.WeaponOffMost);
    EXPECT_EQ(c.GetWeaponPrice(featured, 1, false), 1000);
    EXPECT_TRUE(c.WeaponLock.Contains(featured));  // kept for the run
    // The lock table and the list by type differ on purpose here: the first still has the weapon,
    // the second must not.
    const int type = c.WeaponAll.Find(featured)[0]->type;
    for (int id : Ids_WeaponManager(c.mWeaponLockAllType[static_cast<WeaponType>(type)]))
        EXPECT_NE(id, featured);

    // The next sign-in of the same day keeps the stored draw and still gives no discount.
    c.Init();
    EXPECT_FALSE(c.WeaponOffMost);
    EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(650)->int1, featured);

    // The stored stamp now belongs to an earlier day, so Init draws again. The bought weapon is
    // owned by then and cannot be drawn a second time.
    engine::DeviceClock::Set(kDay1 + 86400);
    c.Init();
    ASSERT_TRUE(c.WeaponOffMost);
    EXPECT_NE(c.WeaponOffMost->WeaponId(), featured);
    EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(650)->int3, static_cast<int>(kDay1 + 86400));
    // Removed with the same object that was registered; the handler refers to a local list that
    // ends with the test.
    EventDispatcher::UnRegEvent("Data_Weapon_Unlock_Change", heard);
}

// Covers the choices made by chapter, by promotion, at random and for the daily mission. The last
// one also decides which weapon the target range lends.
TEST_F(CatalogueTest, ChapterUsePromotionsPicksAndTheTargetRangeWeapon) {
    auto& c = catalogue();
    // Chapter 1 is the newest unlocked one.
    EXPECT_TRUE(c.IsWeaponCanUseForChapter(801, 0));
    // The index counts from 0, so 0 means chapter 1, and 804 starts at chapter 2. A negative
    // index, a weapon outside the catalogue and a null row are all refused.
    EXPECT_FALSE(c.IsWeaponCanUseForChapter(804, 0));
    EXPECT_FALSE(c.IsWeaponCanUseForChapter(801, -1));
    EXPECT_FALSE(c.IsWeaponCanUseForChapter(803, 0));
    EXPECT_FALSE(c.IsWeaponCanUseForChapter(nullptr, 0));

    // Small numbers in the offer name a rule and larger ones a weapon id. An id is taken directly
    // from the rows, so even 803, which the catalogue does not list, is returned.
    Wexlo::promotion offer;
    offer.weapon = 1;  // no diamond weapon is limited to chapter 1
    EXPECT_EQ(c.GetPromotionWeapon(offer), nullptr);
    offer.weapon = 2;
    EXPECT_EQ(c.GetPromotionWeapon(offer)->id, 801);
    offer.weapon = 803;
    EXPECT_EQ(c.GetPromotionWeapon(offer)->id, 803);
    offer.weapon = 0;
    EXPECT_EQ(c.GetPromotionWeapon(offer), nullptr);
    // This overload takes the id of an offer instead of the offer itself.
    EXPECT_EQ(c.GetPromotionWeapon(77), nullptr);  // no such offer row

    // Repeated because the pick is random. The first list names the wanted types and the second
    // the excluded ones; type 2 offers 800 and 802, while 805 is owned and must not turn up.
    for (int i = 0; i < 5; ++i) {
        const auto* pick = c.RandomUnlockWeaponChapterUp(std::vector<int>{2}, std::vector<int>{6});
        ASSERT_NE(pick, nullptr);
        EXPECT_TRUE(pick->id == 800 || pick->id == 802) << pick->id;
    }
    // Without wanted types all are open, but the three excluded ones are the types of all weapons
    // in the catalogue, so nothing is left and the result is null.
    EXPECT_EQ(c.RandomUnlockWeaponChapterUp(std::nullopt, std::vector<int>{2, 5, 6}), nullptr);

    // 400 gold cannot pay half of 800's or 801's 1000: the shotgun of chapter 1 is preferred.
    EXPECT_EQ(c.GetDailyMissionRecomandWeapon()->id, 801);
    // The lent weapon is the one recommended above, at level 70 with full parts. It has a download
    // handle, because its model may still have to be fetched before it can be shown.
    auto lent = WeaponData::GetTargetRangeWeaponData();
    EXPECT_EQ(lent->props.id, 801);
    EXPECT_EQ(lent->Level(), 70);
    EXPECT_EQ(lent->props.widgets[5], 5);
    EXPECT_TRUE(lent->GetWeaponMultiDownloader());
}

}  // namespace
