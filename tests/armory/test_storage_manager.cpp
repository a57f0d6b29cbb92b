// The inventory's caches: the loading after sign-in, the table events and the "Weapon_Unlock"
// notice, the display records and the consumables' order; its red marks, stage-power tests, the
// got-weapon queue and what its requests send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/UserDataManager.h"
#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DataStoreEventType.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Paths.h"
#include "progression/UserRoleManager.h"
#include "store/StoreGetWeaponPopPage.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// The tests here drive the StorageManager singleton over small databases built from SQL strings
// and read its caches, its notices and the trace back. StorageTest loads every cache in sign-in
// order, then sends table events by hand and collects the "Weapon_Unlock" notices they cause.
// StorageQueryTest loads only the weapons and adds a player role, whose money and primary weapon
// the red marks, stage tests and requests depend on. SampleInventoryTest runs the whole sign-in
// over the sample data instead. Because the managers are singletons, the fixtures reload or reset
// shared state around each test.
const char* kConfig_StorageManager = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, star_max INTEGER, fire INTEGER);
INSERT INTO WeaponInfo VALUES (700, 2, 'AWM', 3, 100), (701, 2, 'SVD', 1, 50), (702, 5, 'SPAS', 2, 80);
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, fire_growth INTEGER);
INSERT INTO WeaponPartInfo VALUES (70011, 700, 1, 1, 5), (70012, 700, 1, 2, 5), (70111, 701, 1, 1, 5),
  (70211, 702, 1, 1, 5);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER, part_factor REAL);
INSERT INTO WeaponStar VALUES (1, 10, 1), (2, 20, 1), (3, 30, 1);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1), (1101, 1, 1);
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, icon TEXT, icon_special TEXT);
INSERT INTO Props VALUES (700, 1, 0, 'big_700', 'small_700'), (3001, 3, 2, 'i1', ''), (3002, 3, 5, 'i2', ''),
  (3003, 3, 5, 'i3', ''), (3004, 3, 5, 'i4', ''), (3201, 3, 1, 'revive', '');
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, price_type TEXT, price TEXT);
INSERT INTO PurchaseItem VALUES (701, 1, '1', '900'), (700, 1, '1', '500'), (3001, 2, '1', '10');
CREATE TABLE SkillBase (id INTEGER, iItemResId INTEGER, weaponId INTEGER);
INSERT INTO SkillBase VALUES (9001, 3001, 701);
)";
// These rows hold the edge cases the loading has to settle: weapon 700 has a stored rev_id of 0,
// consumable 3003 has a NULL equiped_count, and 3201 has a row but a count of 0. Skill 9001 leads
// through SkillBase to item 3001 and weapon 701, which the player does not own.
const char* kPlayer_StorageManager = R"(
CREATE TABLE player_weapon (id INTEGER, player_id INTEGER, weapon_id INTEGER, star INTEGER, level INTEGER,
  appraise INTEGER, lv_crit INTEGER, lv_rof INTEGER, lv_ammo INTEGER, lv_precise INTEGER, lv_penetrate INTEGER,
  lv_recoil INTEGER, rev_id INTEGER, locked INTEGER, equiped INTEGER);
INSERT INTO player_weapon VALUES (700, 39, 700, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1);
CREATE TABLE player_skill (id INTEGER, player_id INTEGER, skill_id INTEGER, star INTEGER, level INTEGER,
  rev_id INTEGER, equiped INTEGER);
INSERT INTO player_skill VALUES (9001, 39, 9001, 1, 1, 1011, 0);
CREATE TABLE player_consumable (player_id INTEGER, prop_id INTEGER, count INTEGER, equiped INTEGER,
  equiped_count INTEGER);
INSERT INTO player_consumable VALUES (39, 3001, 3, 0, 0), (39, 3002, 1, 1, 1), (39, 3003, 2, 0, NULL),
  (39, 3201, 0, 0, 0);
CREATE TABLE player_team (player_id INTEGER, slot1 INTEGER, slot2 INTEGER, slot3 INTEGER);
)";

// Builds a full player_weapon row whose row id equals its weapon id. The parts go to the columns
// by index, so {0, 1, 0, 2, 0, 1} sets lv_rof to 1, lv_precise to 2 and lv_recoil to 1. An empty
// {} zeroes all six levels. The rev_id is 1011, the value the stored 0 of weapon 700 is loaded as,
// so an event for 700 brings no revision change of its own.
Wexlo::RowMap WeaponRow(int weaponId, int equiped, std::array<int, 6> parts, int locked = 0) {
    const char* columns[] = {"lv_crit", "lv_rof", "lv_ammo", "lv_precise", "lv_penetrate", "lv_recoil"};
    Wexlo::RowMap row{{"id", weaponId}, {"player_id", 39}, {"weapon_id", weaponId}, {"star", 1},
                      {"level", 1},     {"rev_id", 1011},  {"locked", locked},      {"equiped", equiped}};
    for (int i = 0; i < 6; ++i) row[columns[i]] = parts[i];
    return row;
}

// Both equip columns stay 0, so the count alone decides whether the entry is added, changed or
// dropped.
Wexlo::RowMap ConsumableRow(int propId, int count) {
    return {{"player_id", 39}, {"prop_id", propId}, {"count", count}, {"equiped", 0}, {"equiped_count", 0}};
}

// The table name is both the event's name and its first argument. std::any_cast needs the exact
// stored type, so the event type is stored as an int and not as the enum; a receiver casting to
// int would throw on the enum. The row comes third.
void Send(const std::string& table, DataStoreEventType type, const Wexlo::RowMap& row) {
    EventDispatcher::SendEvent(table,
                               Options{std::any(table), std::any(static_cast<int>(type)), std::any(row)});
}

// Each test starts with the six loads done and an empty list of notices. Tests change the
// inventory by sending rows through the dispatcher, not by writing to the database, so what they
// see afterwards comes from the event handling alone.
class StorageTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_StorageManager, kPlayer_StorageManager);
        auto& s = storage();
        // The order matters to the expectations. The owned weapons load before the shelf, since
        // the shelf entry for 700 is the owned record itself, and before the skill items, which
        // puts 700 ahead of 9001 in weaponDict. The databases must be open before any of this.
        s.Init();
        s.InitPropsCache();
        s.InitWeaponData();
        s.InitAlllWeaponData();
        s.InitSkillData();
        s.InitConsumableData();
        // Registered after the loading, so `unlocks` holds nothing but the notices a test causes
        // itself.
        EventDispatcher::RegEvent("Weapon_Unlock", engine::Handler::Of(this, &StorageTest::OnUnlock));
    }
    void TearDown() override {
        // The handler points at this fixture object, which is gone after the test. A second
        // handler made from the same object and method names the registration to remove; left in
        // place, a notice in a later test would call into a destroyed object.
        EventDispatcher::UnRegEvent("Weapon_Unlock", engine::Handler::Of(this, &StorageTest::OnUnlock));
        ArmoryTest::TearDown();
    }
    static StorageManager& storage() { return StorageManager::Instance(); }
    // Keeps a copy of the arguments, so a test can check their number as well as their values. The
    // dereference relies on the notice carrying arguments.
    MaybeOptions OnUnlock(bool, const MaybeOptions& options) {
        unlocks.push_back(*options);
        return std::nullopt;
    }
    // Returns the ids as the dictionary iterates them, because the order of the entries is what
    // the tests check and not just which ones are present.
    std::vector<int> ConsumableOrder() const {
        std::vector<int> ids;
        for (const auto& [id, entry] : storage().consumableDict) ids.push_back(id);
        return ids;
    }

    std::vector<Options> unlocks;
};

// Follows one sign-in through all caches. The pointer comparisons matter: where two caches hold
// the same item they must share one object, or a change made through one would not show in the
// other.
TEST_F(StorageTest, SignInFillsEveryCacheInItsOrder) {
    auto& s = storage();
    ASSERT_TRUE(s.GetWeaponData(700));
    EXPECT_EQ(s.GetWeaponData(700)->equipState, WeaponEquipState::PlayerPrimary);
    EXPECT_EQ(s.GetWeaponData(700)->props.rev_id, 1011);  // a stored 0
    auto skill = s.weaponSkillDict.Find(9001);
    ASSERT_TRUE(skill);
    EXPECT_EQ(s.GetWeaponData(9001), *skill);
    EXPECT_EQ((*skill)->weaponType, 1);
    EXPECT_EQ((*skill)->power.Value(), 0);
    // Weapon 700 and skill item 9001 share this dictionary; 701 and 702 are not owned and stay
    // out.
    EXPECT_EQ(s.weaponDict.size(), 2u);

    // The shelf in goods order: the preview of 701, then the owned 700 itself with its download handle.
    std::vector<int> shown;
    // The order is that of the PurchaseItem rows, 701 before 700. Item 3001 has shop_type 2 and is
    // not on the weapon shelf, and 702 has no row there at all.
    for (const auto& [id, weapon] : s.localAllWeaponDic) shown.push_back(id);
    EXPECT_EQ(shown, (std::vector<int>{701, 700}));
    EXPECT_EQ(*s.localAllWeaponDic.Find(700), s.GetWeaponData(700));
    auto preview = *s.localAllWeaponDic.Find(701);
    EXPECT_EQ(preview->props.id, 0);
    EXPECT_EQ(preview->props.rev_id, 1101);
    // 50 fire from the WeaponInfo row of 701 plus 5 from its level 1 part, at a part_factor of 1.
    EXPECT_EQ(preview->power.Value(), 55);
    EXPECT_TRUE(preview->GetWeaponMultiDownloader());

    // Consumables held, highest sub_type first; the one at count 0 is not held.
    EXPECT_EQ(ConsumableOrder(), (std::vector<int>{3002, 3003, 3001}));
    EXPECT_EQ(s.GetRevivalCount(), 0);
    EXPECT_EQ(s.GetPropInfoWithType(PropType::Consumable, 3003)->equipedCount, 0);  // a NULL slot count
    EXPECT_EQ(s.GetPropInfoWithType(PropType::Fragment, 3003), nullptr);
    EXPECT_EQ(s.GetProps(3001)->sub_type, 2);
    EXPECT_EQ(s.GetProps(42), nullptr);
    // The sprite is registered under the path made from the icon_special name of prop 700, so the
    // lookup below can return this very object. Prop 42 has no row and gives null.
    auto small = std::make_shared<engine::Sprite>("small_700");
    engine::Resources::Register("Textures/Item/small_700", small);
    EXPECT_EQ(s.GetSmallPropIconByPropId(700), small);  // a weapon's small icon
    EXPECT_EQ(s.GetPropIconByPropId(42), nullptr);
}

// Weapon 700 is of type 2, so the rifle and shotgun rankings come out null and the AR count 0. The
// expected values are worked out from the loaded type, so they follow the table if its type
// changes.
TEST_F(StorageTest, RankingsCountsAndLookupsReadEveryEntryByItsWeaponType) {
    auto& s = storage();
    auto primary = s.GetWeaponData(700);
    ASSERT_TRUE(primary && primary->weaponInfo);
    EXPECT_EQ(s.heightPowerofPlayersWeapon(), primary);  // the skill item has power 0
    EXPECT_EQ(s.heightPowerofPlayersWeaponForRifle(), primary->weaponInfo->type == 1 ? primary : nullptr);
    EXPECT_EQ(s.heightPowerofPlayersWeaponForShotGun(), primary->weaponInfo->type == 5 ? primary : nullptr);
    EXPECT_EQ(s.GetPlayerARGunNum(),
              primary->weaponInfo->type == 1 ? 1 : 0);  // the skill item names no weapon row
    // The equipped weapon is left out unless asked for; a star that differs leaves it out too.
    const int weaponId = primary->props.weapon_id;
    // A star of -1 matches any star. The last argument decides whether equipped weapons count, and
    // 700 is equipped, so false gives an empty list and true gives one entry.
    EXPECT_TRUE(s.GetWeaponDataWithWeaponId(weaponId, -1, false).empty());
    EXPECT_EQ(s.GetWeaponDataWithWeaponId(weaponId, -1, true).size(), 1u);
    EXPECT_TRUE(s.GetWeaponDataWithWeaponId(weaponId, primary->props.star + 1, true).empty());
    EXPECT_FALSE(s.WeaponIsMaxLevel(42));
}

TEST_F(StorageTest, WeaponRowEventsReplaceTheirRecordAndAnnounceWhatChanged) {
    auto& s = storage();
    auto before = s.GetWeaponData(700);
    // Equipping 701 in place of 700: a new weapon, then a changed slot.
    Send("player_weapon", DataStoreEventType::Update, WeaponRow(701, 1, {}));
    Send("player_weapon", DataStoreEventType::Update, WeaponRow(700, 0, {0, 1, 0, 0, 0, 0}));
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0].size(), 1u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<WeaponData>>(unlocks[0][0]), s.GetWeaponData(701));
    EXPECT_EQ(unlocks[1].size(), 2u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<WeaponData>>(unlocks[1][1]), before);
    EXPECT_NE(s.GetWeaponData(700), before);
    EXPECT_EQ(before->props.equiped, 1);  // the replaced record stays as it was for its holders
    std::vector<int> order;
    for (const auto& [id, weapon] : s.weaponDict) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{700, 9001, 701}));  // a replaced entry keeps its place
    // The display record stored at sign-in stays.
    EXPECT_NE(s.GetLocalWeaponData(701), s.GetWeaponData(701));

    // A part level: one notice naming the first part that changed; a lock alone: none.
    unlocks.clear();
    // Against the previous row, index 3 goes from 0 to 2 and index 5 from 0 to 1. Two parts
    // changed, yet there is one notice and it names the lower index. The lock sent afterwards
    // repeats the same levels, so that nothing but `locked` differs.
    Send("player_weapon", DataStoreEventType::Update, WeaponRow(700, 0, {0, 1, 0, 2, 0, 1}));
    ASSERT_EQ(unlocks.size(), 1u);
    ASSERT_EQ(unlocks[0].size(), 3u);
    EXPECT_EQ(std::any_cast<WeaponPart>(unlocks[0][2]), WeaponPart::Clip);  // index 3
    Send("player_weapon", DataStoreEventType::Update, WeaponRow(700, 0, {0, 1, 0, 2, 0, 1}, 1));
    EXPECT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(s.GetWeaponData(700)->props.locked, 1);

    // The id and the player are enough for a delete. It removes the record without a notice, so
    // the count stays at the one from the part change.
    Send("player_weapon", DataStoreEventType::Delete, {{"id", 701}, {"player_id", 39}});
    EXPECT_EQ(s.GetWeaponData(701), nullptr);
    EXPECT_EQ(unlocks.size(), 1u);

    // A skill row: one new object in both maps, no notice.
    auto skillRow = WeaponRow(9001, 2, {});
    skillRow["skill_id"] = 9001;
    Send("player_skill", DataStoreEventType::Update, skillRow);
    EXPECT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(s.GetWeaponData(9001), *s.weaponSkillDict.Find(9001));
    EXPECT_EQ(s.GetWeaponData(9001)->equipState, WeaponEquipState::PlayerSecondary);
}

// 702 is neither owned nor on the shelf, so its record is made at the first request and the same
// pointer comes back at the second. It shows the weapon at its best: star 2 is its star_max, and
// level 20 is the weapon_lv_max of star 2. Id 0 means no weapon and gives null, while an unknown
// id asserts.
TEST_F(StorageTest, DisplayRecordsAreBuiltOnceOnDemand) {
    auto& s = storage();
    EXPECT_EQ(s.GetLocalWeaponData(0), nullptr);
    auto top = s.GetLocalWeaponData(702);
    ASSERT_TRUE(top);
    EXPECT_EQ(s.GetLocalWeaponData(702), top);
    EXPECT_EQ(top->Star(), 2);
    EXPECT_EQ(top->Level(), 20);
    EXPECT_EQ(top->props.widgets[1], 5);  // parts at the top level the part table has
    EXPECT_EQ(top->GetWeaponMultiDownloader(), nullptr);
    EXPECT_THROW(s.GetLocalWeaponData(999), AssertException);  // not a weapon: a programming error
}

// A count above 0 changes or adds an entry; a count of 0 removes a held one and adds nothing for
// one not held. An entry joins behind those of equal sub_type: 3004 lands after 3002 and 3003, all
// of sub_type 5, and before 3001 of sub_type 2.
TEST_F(StorageTest, ConsumableEventsKeepTheHeldEntriesInSubTypeOrder) {
    auto& s = storage();
    auto held = s.GetPropInfoWithType(PropType::Consumable, 3001);
    Send("player_consumable", DataStoreEventType::Update, ConsumableRow(3001, 5));
    EXPECT_EQ(s.GetPropInfoWithType(PropType::Consumable, 3001), held);  // changed in place
    EXPECT_EQ(held->count, 5);
    Send("player_consumable", DataStoreEventType::Update, ConsumableRow(3004, 0));  // nothing to add
    EXPECT_EQ(ConsumableOrder(), (std::vector<int>{3002, 3003, 3001}));
    Send("player_consumable", DataStoreEventType::Update, ConsumableRow(3004, 2));
    EXPECT_EQ(ConsumableOrder(), (std::vector<int>{3002, 3003, 3004, 3001}));
    Send("player_consumable", DataStoreEventType::Update, ConsumableRow(3003, 0));
    Send("player_consumable", DataStoreEventType::Delete, {{"player_id", 39}, {"prop_id", 3002}});
    EXPECT_EQ(ConsumableOrder(), (std::vector<int>{3004, 3001}));
    // The same row sent under other table names must leave the consumables alone. Prop 3201 is the
    // revival item, so a mix-up would show as a revival count of 4 already here.
    for (const char* other : {"player_avatar", "player_material", "player_fragment"})
        Send(other, DataStoreEventType::Update, ConsumableRow(3201, 4));
    EXPECT_EQ(s.GetRevivalCount(), 0);
    Send("player_consumable", DataStoreEventType::Update, ConsumableRow(3201, 4));
    EXPECT_EQ(s.GetRevivalCount(), 4);
}

// Has no set-up of its own, since its test opens the sample databases in place of the small tables
// above.
class SampleInventoryTest : public armorytest::ArmoryTest {};

TEST_F(SampleInventoryTest, TheSampleSignInTracesOneWeaponWithItsPower) {
    OpenSample();
    // Capture has to start before the sign-in, because the inventory line is traced while the user
    // data loads.
    engine::Trace::Capture(true);
    StorageManager::Instance().Init();
    UserDataManager::Instance().InitAllUserData({}, nullptr);
    bool traced = false;
    for (const auto& line : engine::Trace::Captured())
        traced |= line.find("inventory: weapons 1, skill items 0, primary 1001 power 120, on sale 9") !=
                  std::string::npos;
    EXPECT_TRUE(traced);
    EXPECT_EQ(StorageManager::Instance().GetPropInfoWithType(PropType::Consumable, 3001)->count, 3);
    EXPECT_TRUE(WeaponManager::Instance().WeaponLock.Contains(1002));
    // The sign-in leaves its role in a singleton, so it is dropped here to keep it from the tests
    // that run next.
    UserRoleManager::Instance().userRoleInfo.reset();
}

// Weapon 700 (power 100, the primary): part 0 is never looked at; part 1's next level costs 1000
// gold, part 2's 950 gold, part 3's 20 diamonds (and adds power), part 4 is at the top, part 5's
// next row claims level 6. 701 and 702 (power 150) have no parts: they are at their maximum.
const char* kQueryConfig = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, star_max INTEGER, fire INTEGER);
INSERT INTO WeaponInfo VALUES (700, 2, 'AWM', 1, 100), (701, 2, 'SVD', 1, 150), (702, 2, 'M24', 1, 150);
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, cost_type INTEGER,
  cost_gold INTEGER, cost_gem INTEGER, fire_growth INTEGER);
INSERT INTO WeaponPartInfo VALUES (70001, 700, 0, 1, 2, 0, 0, 0), (70002, 700, 0, 2, 2, 0, 0, 0),
  (70011, 700, 1, 1, 1, 0, 0, 0), (70012, 700, 1, 2, 1, 1000, 0, 0),
  (70021, 700, 2, 1, 1, 0, 0, 0), (70022, 700, 2, 2, 1, 950, 0, 0),
  (70031, 700, 3, 1, 2, 0, 0, 0), (70032, 700, 3, 2, 2, 0, 0, 0), (70033, 700, 3, 3, 2, 0, 20, 10),
  (70045, 700, 4, 5, 2, 0, 0, 0), (70051, 700, 5, 1, 2, 0, 0, 0), (70052, 700, 5, 6, 2, 0, 0, 0);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER, part_factor REAL);
INSERT INTO WeaponStar VALUES (1, 10, 1);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (1, 0, 1), (2, 3, 1), (3, 1, 1), (1011, 1, 1);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, stage_no INTEGER, fire INTEGER);
INSERT INTO StageLevel VALUES (200101, 1, 1, 90), (200102, 1, 2, 150), (200103, 1, 3, 400);
)";
// Weapon 700 stores the levels 1, 1, 1, 2, 5, 1 for parts 0 to 5, and these pick the price rows:
// part 3 stands at level 2, so its next level is row 70033 with 20 diamonds. 701 and 702 have
// equal power, which the ranking test needs for its tie.
const char* kQueryPlayer = R"(
CREATE TABLE player_weapon (id INTEGER, player_id INTEGER, weapon_id INTEGER, star INTEGER, level INTEGER,
  appraise INTEGER, lv_crit INTEGER, lv_rof INTEGER, lv_ammo INTEGER, lv_precise INTEGER, lv_penetrate INTEGER,
  lv_recoil INTEGER, rev_id INTEGER, locked INTEGER, equiped INTEGER);
INSERT INTO player_weapon VALUES (700, 39, 700, 1, 1, 1, 1, 1, 1, 2, 5, 1, 1011, 0, 1),
  (701, 39, 701, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1011, 0, 0), (702, 39, 702, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1011, 0, 0);
)";

// Adds a player role to a loaded weapon inventory. The shelf, skill and consumable loads are left
// out, as kQueryConfig has no PurchaseItem or SkillBase table. The role id 39 matches the owner of
// the weapon rows and is the pid the requests send. The test keeps its own pointer to the role, so
// changes to money or the primary weapon take effect at once.
class StorageQueryTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kQueryConfig, kQueryPlayer);
        StorageManager::Instance().Init();
        StorageManager::Instance().InitPropsCache();
        StorageManager::Instance().InitWeaponData();
        role = std::make_shared<UserRoleInfo>();
        role->srvData.id = 39;
        role->srvData.primary = 700;
        role->srvData.slots = {51, 52, 0, 0, 0, 0};
        UserRoleManager::Instance().userRoleInfo = role;
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    void Money(int64_t gold, int64_t diamond) {
        role->srvData.gold = gold;
        role->srvData.diamond = diamond;
    }
    static StorageManager& storage() { return StorageManager::Instance(); }

    std::shared_ptr<UserRoleInfo> role;
};

TEST_F(StorageQueryTest, RedMarksCountTheNextPartLevelsThePlayerCanPay) {
    struct Case {
        int64_t gold, diamond;
        std::array<bool, 5> red;  // parts 1 to 5
    };
    // Gold beyond the price, or diamonds beyond the price at 100 gold a diamond rounded up (1000 -> 10,
    // 950 -> 10); a diamond price needs more diamonds than it asks.
    const Case cases[] = {
        {1000, 10, {false, true, false, false, false}},
        {0, 10, {false, false, false, false, false}},
        {0, 11, {true, true, false, false, false}},
        {1001, 21, {true, true, true, false, false}},
    };
    // With 1000 gold and 10 diamonds, part 1 fails both ways (1000 is not beyond 1000, nor 10
    // beyond 10), while 1000 gold is beyond the 950 of part 2. With no gold, 11 diamonds are
    // beyond the 10 that either gold price converts to, but not beyond the 20 of part 3. Part 4
    // has no next row, and part 5 stays unmarked at any amount.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamond) + " diamonds");
        Money(c.gold, c.diamond);
        int expected = 0;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(storage().PartRed(700, i), c.red[i - 1]) << "part " << i;
            expected += c.red[i - 1];
        }
        EXPECT_EQ(storage().WeaponShowRedNum(700), expected);
    }
    // A weapon the player does not own has no marks, and asking for them is allowed.
    EXPECT_EQ(storage().WeaponShowRedNum(42), 0);
    EXPECT_FALSE(storage().PartRed(42, 1));
}

TEST_F(StorageQueryTest, StagePowerTestsWeighThePrimaryAgainstTheStages) {
    auto& s = storage();
    // The cases below rest on these powers and on 701 being at its maximum while 700 is not, so a
    // wrong value stops the test here and not in a puzzling case later.
    ASSERT_EQ(s.GetWeaponData(700)->power.Value(), 100);
    ASSERT_EQ(s.GetWeaponData(701)->power.Value(), 150);
    ASSERT_FALSE(s.WeaponIsMaxLevel(700));
    ASSERT_TRUE(s.WeaponIsMaxLevel(701));
    // Equal power: the later entry.
    EXPECT_EQ(s.heightPowerofPlayersWeapon(), s.GetWeaponData(702));
    EXPECT_EQ(s.heightPowerofPlayersWeaponForSnipe(), s.GetWeaponData(702));

    struct Case {
        const char* name;
        int primary;
        std::vector<int> blackListWon;  // the next blacklist stage follows the last won one
        int stageFire;
        int64_t diamond;  // 21 opens part 3 of 700
        bool noCoinReward, enter2LevelBlackList;
    };
    // Stage 200102 (150) follows once 200101 is won, and it is stronger than 700 (100), as is a
    // stage of 120: that is the one case with noCoinReward. Equal strength is not enough, so a
    // stage of 100 fails. With 21 diamonds, part 3 can be upgraded and the answer turns false. 701
    // (150) faces 200103 (400) and a stage of 300, but it is at its maximum, so only the second
    // test holds.
    const Case cases[] = {
        {"next blacklist stage 200101 is weaker", 700, {}, 120, 0, false, false},
        {"both stronger", 700, {200101}, 120, 0, true, false},
        {"stage only as strong", 700, {200101}, 100, 0, false, false},
        {"a part upgrade is open", 700, {200101}, 120, 21, false, false},
        {"at its maximum, as strong as 200102", 701, {200101, 200102}, 300, 0, false, true},
        {"no primary weapon", 0, {200101}, 120, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role->srvData.primary = c.primary;
        Money(0, c.diamond);
        // Starts a new empty list for each case; the rows of the previous case would otherwise
        // still count as won.
        StageManager::Instance().BlackList.emplace();
        for (int id : c.blackListWon) {
            T_PlayerGveStage row;
            row.Stage_id(id);
            row.Count(1);
            StageManager::Instance().BlackList->push_back(row);
        }
        // A stage made by hand, not one of the StageLevel rows: its fire is the value that varies
        // between the cases.
        Wexlo::StageLevel stage;
        stage.fire = c.stageFire;
        EXPECT_EQ(s.FirstNoCoinReward(&stage), c.noCoinReward);
        EXPECT_EQ(s.FirstEnter2LevelBlackList(), c.enter2LevelBlackList);
    }
}

TEST_F(StorageQueryTest, TheGotWeaponQueueOpensItsStarredWeaponsOneAfterAnother) {
    // The pop page is loaded from the built content, so the folder is set before the queue opens
    // anything.
    engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
    engine::SceneObject* root = engine::SceneObject::Create("MainUIRoot");
    // The opened pages are found as children of this object, in the order they were added.
    engine::SceneObject* pops = engine::SceneObject::Create("PopUI", root);
    auto opened = [&] {
        std::vector<std::pair<int, int>> shown;
        for (engine::SceneObject* child : pops->transform().children())
            if (auto pop = child->GetComponent<StoreGetWeaponPopPage>())
                shown.push_back({pop->_weaponId, pop->_revId});
        return shown;
    };
    using Pairs = StorageManager::GotWeapons;
    // Revision 1 has no stars, 2 and 3 have.
    storage().ShowAllGotWeapons({{10, 1}, {11, 2}, {12, 3}});
    EXPECT_EQ(opened(), (Pairs{{11, 2}}));
    EXPECT_EQ(StorageManager::_needShowWeapons, (Pairs{{12, 3}}));
    // The end of one page's show is what opens the next. The event does not close the first page,
    // so both are found afterwards.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SGWPP_ShowWeaponEnd, std::nullopt);
    EXPECT_EQ(opened(), (Pairs{{11, 2}, {12, 3}}));
    EXPECT_TRUE(StorageManager::_needShowWeapons.empty());
    // Only starless pairs: nothing opens and the queue ends empty; a new batch drops what waited.
    storage().ShowAllGotWeapons({{13, 1}, {14, 1}});
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_TRUE(StorageManager::_needShowWeapons.empty());
}

TEST_F(StorageQueryTest, OnlyAnOwnedWeaponCanBeSoldAndTheServedRequestsComplete) {
    engine::Trace::Capture(true);
    int done = 0, refused = 0;
    auto succ = [&] { ++done; };
    auto err = [&](int) { ++refused; };
    // Counts the sale requests that reached the service, whatever their answer; each matching
    // trace line adds 1.
    auto sales = [] {
        int n = 0;
        for (const auto& line : engine::Trace::Captured()) n += line.find("SellItemService.sellItem") != std::string::npos;
        return n;
    };
    // 999 is not in the inventory, so the error callback runs at once and no request goes out.
    storage().ReqWeaponSell(999, succ, err);
    EXPECT_EQ(sales(), 0);
    EXPECT_EQ(refused, 1);

    // The sale reaches the selling service with the row and the weapon id; this fixture has no
    // player row, so it is refused (the service's own tests cover the sale).
    storage().ReqWeaponSell(701, succ, err);
    ASSERT_EQ(sales(), 1);
    bool named = false;
    for (const auto& line : engine::Trace::Captured())
        named |= line.find("SellItemService.sellItem {cnt=1, dbid=701, id=701, pid=39} -> ec=2") != std::string::npos;
    EXPECT_TRUE(named);
    // The count is still 1 from weapon 999: an answer with a nonzero code runs neither callback
    // here, so a caller cannot count on `err` to hear of it.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(done, 0);
    // Only a successful answer completes.
    storage().ReqWeaponLock(700, 1, succ, err);
    storage().ReqWeaponUnlock(700, 7, succ, err);
    EXPECT_EQ(done, 0);
    // This request does get a successful answer, so the success callback runs for the first time
    // in this test.
    storage().ReqEquipWeaponChange(2, 1, 701, succ, err);  // another team slot: an empty update
    EXPECT_EQ(done, 1);
    // Capture is a global switch of the trace, so it is turned off for the tests that follow.
    engine::Trace::Capture(false);
}

}  // namespace
