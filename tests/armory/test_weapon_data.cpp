// The owned-weapon model: stats from a record and its rows, the holders, equip states, part prices,
// order, previews and the content download handle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/WeaponData.h"
#include "armory/WeaponModleControler.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"

namespace {

// Weapon 700 ("AWM", downloadable) has all 30 part rows: every row adds 2 power (100 for the crit
// part), -0.1 s reload and -0.01 s fire interval; ammo rows add 1 to the clip, rate-of-fire rows 0.5
// to the scope. Weapon 701 ("SVD", built in, a shotgun) has crit 0.9 and a 2.9 clip with five ammo rows.
const char* kConfig_WeaponData = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, name TEXT, star_max INTEGER, fire INTEGER,
  hurt REAL, hurt_growth REAL, realhurt REAL, crit REAL, crit_growth REAL, reload_time REAL, accurate REAL,
  accurate_growth REAL, clip REAL, fire_speed REAL, fire_range REAL, fire_range_growth REAL, penetrate REAL,
  penetrate_growth REAL, recoil REAL, recoil_growth REAL, sights REAL, muzzle_velocity REAL, effective_range REAL);
INSERT INTO WeaponInfo VALUES
  (700, 2, 'AWM', 'weapon_name_700', 3, 100, 120.7, 3.9, 150.2, 0.1, 0.01, 2.5, 0.5, 0.01, 5, 1.2, 600, 2, 0.1,
   0.02, 0.3, 0.01, 8, 800, 500),
  (701, 5, 'SVD', 'weapon_name_701', 1, 50, 0, 0, 0, 0.9, 0.3, 1, 0, 0, 2.9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, cost_type INTEGER,
  cost_gold INTEGER, cost_gem INTEGER, fire_growth INTEGER, reload_growth REAL, fire_speed_growth REAL,
  clip_growth REAL, sights REAL);
WITH RECURSIVE lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < 5),
               part(t) AS (SELECT 0 UNION ALL SELECT t + 1 FROM part WHERE t < 5)
INSERT INTO WeaponPartInfo SELECT 70000 + t * 10 + n, 700, t, n, CASE WHEN n = 5 THEN 2 ELSE 1 END, 100 * n,
  10 * n, CASE WHEN t = 0 THEN 100 ELSE 2 END, -0.1, -0.01, CASE WHEN t = 2 THEN 1 ELSE 0 END,
  CASE WHEN t = 1 THEN 0.5 ELSE 0 END FROM part, lv;
INSERT INTO WeaponPartInfo (id, weapon_id, type, Level, clip_growth) VALUES
  (70121, 701, 2, 1, 1), (70122, 701, 2, 2, 1), (70123, 701, 2, 3, 1), (70124, 701, 2, 4, 1), (70125, 701, 2, 5, 1);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER, part_factor REAL);
INSERT INTO WeaponStar VALUES (1, 10, 1.0), (2, 20, 1.5), (3, 80, 2.0);
CREATE TABLE WeaponAppraise (id INTEGER, appraise TEXT);
INSERT INTO WeaponAppraise VALUES (1, 'COMMON'), (2, 'EXCELLENT'), (3, 'PRECISE'), (4, 'PERFECT'), (5, 'FLAW');
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, widget_level INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1, 1, 1), (1101, 1, 1, 1, 1), (1201, 2, 4, 30, 2);
CREATE TABLE Props (id INTEGER, type INTEGER, icon TEXT);
INSERT INTO Props VALUES (700, 1, 'icon_700');
)";
// One team whose slots hold 6, 7 and 8. A record's equip value is looked up among these to find
// its team slot, so 7 means the second slot.
const char* kPlayer_WeaponData = R"(
CREATE TABLE player_team (player_id INTEGER, slot1 INTEGER, slot2 INTEGER, slot3 INTEGER);
INSERT INTO player_team VALUES (39, 6, 7, 8);
)";

// Builds a record whose own id equals its weapon id. The defaults describe a weapon carried
// nowhere, with a revision that exists in the configuration. The six part levels are indexed by
// part type, with the crit part at 0.
WeaponSrvData Record(int weaponId, int lv, int star, std::array<int, 6> parts, int equiped = 0,
                     int rev = 1011) {
    WeaponSrvData r;
    r.id = weaponId;
    r.weapon_id = weaponId;
    r.lv = lv;
    r.star = star;
    r.widgets = parts;
    r.equiped = equiped;
    r.rev_id = rev;
    return r;
}

// Runs the same Init as a loaded record but leaves the storage alone, so the tests compare weapons
// without owning them.
std::shared_ptr<WeaponData> Built(const WeaponSrvData& record) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->Init(record);
    return weapon;
}

// Opens only the configuration and the team table; each test builds its weapons from records.
class WeaponDataTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_WeaponData, kPlayer_WeaponData);
    }
};

// Traces one record with level 70, star 2 and six part levels through the stats. Part rows add
// their own growth, level growth goes into the base, and the star's part factor of 1.5 scales a
// further gain.
TEST_F(WeaponDataTest, ARecordBecomesItsRowsPowerAndStats) {
    auto w = Built(Record(700, 70, 2, {0, 2, 1, 0, 3, 0}, 0, 1201));
    EXPECT_EQ(w->name, "weapon_name_700");
    EXPECT_EQ(w->type, 2);
    EXPECT_EQ(w->appraise, "PERFECT");  // the revision's grade
    ASSERT_NE(w->propsCfg, nullptr);
    // The configuration has no purchase table, so there is no goods row to attach; Init must cope
    // with that.
    EXPECT_EQ(w->_purchaseItem, nullptr);
    EXPECT_EQ(w->_totalPartsLv, 6);
    EXPECT_EQ(w->power.BaseValue(), 100);
    // Six part rows are reached, two for rate of fire, one for ammo and three for part 4, and each
    // adds 2 power: 100 + 6 × 2 = 112.
    EXPECT_EQ(w->power.Value(), 112);
    EXPECT_FLOAT_EQ(w->power.Percent(), 0);
    // Damage keeps whole numbers, so 120.7 becomes 120. The percentage divides by 123, which is
    // 120 plus the whole part of the 3.9 growth.
    EXPECT_EQ(w->damage.Value(), 120);
    EXPECT_FLOAT_EQ(w->damage.Percent(), 120.0f / 123.0f);
    EXPECT_EQ(w->Realdamage.Value(), 150);
    // Each of the six rows takes 0.1 off, whatever its part: 2.5 - 0.6 = 1.9. The fire interval
    // works alike, 1.2 - 0.06 = 1.14.
    EXPECT_FLOAT_EQ(w->reload.Value(), 1.9f);
    // The base already contains the level: 0.1 + 70 × 0.01 = 0.8. The gain on top is 0.01 × 1.5 =
    // 0.015. Accuracy, recoil and range follow the same pattern, range being 600 + 140 + 3 = 743.
    EXPECT_FLOAT_EQ(w->crit.BaseValue(), 0.8f);
    EXPECT_FLOAT_EQ(w->crit.Value(), 0.815f);
    EXPECT_FLOAT_EQ(w->shotsPerSec.Value(), 1.14f);
    EXPECT_EQ(w->ammo.Value(), 6);
    EXPECT_FLOAT_EQ(w->accuracy.Value(), 1.215f);
    // Penetration takes no share from the level: 0.1 + 0.02 × 3 × 1.5 = 0.19. With level growth it
    // would be far above that.
    EXPECT_FLOAT_EQ(w->penetrate.Value(), 0.19f);
    EXPECT_FLOAT_EQ(w->recoil.Value(), 1.015f);
    EXPECT_FLOAT_EQ(w->range.Value(), 743.0f);
    // The scope is held wholly as a gain over a base of 0: 8 from the weapon row plus two
    // rate-of-fire rows of 0.5 gives 9.
    EXPECT_FLOAT_EQ(w->WeaponFov.BaseValue(), 0);
    EXPECT_FLOAT_EQ(w->WeaponFov.Value(), 9.0f);
    // These percentages are simply the level over 100, not a ratio of the values; range is the
    // exception with 0.
    for (const WeaponAttr<float>* h :
         {static_cast<WeaponAttr<float>*>(&w->reload), static_cast<WeaponAttr<float>*>(&w->crit),
          static_cast<WeaponAttr<float>*>(&w->recoil)})
        EXPECT_FLOAT_EQ(h->Percent(), 0.7f);
    EXPECT_FLOAT_EQ(w->range.Percent(), 0);
    // The current rows of the five model parts, one level each (the stock has none at level 0).
    const auto& current = w->weaponDataPartInfo.CurrentWeaponDataPartInfoDict;
    // The key is the part type less one, because the crit part has no model. Row ids are 70000 +
    // type × 10 + level, so key 0 holds type 1 at level 2, which is 70012.
    EXPECT_EQ(current.at(0)->id, 70012);
    EXPECT_EQ(current.at(1)->id, 70021);
    // Type 3 is at level 0 and has no such row, so the key is absent rather than present with
    // null; look it up before using it.
    EXPECT_EQ(current.count(2), 0u);
    EXPECT_EQ(current.at(3)->id, 70043);
    EXPECT_EQ(w->li_PartInfo.size(), 35u);
    EXPECT_FLOAT_EQ(w->CalcWeaponProperty(w->weaponInfo, 9),
                    w->CalcWeaponProperty(w->weaponInfo, WeaponAttribute::fire_speed_growth));
    EXPECT_FLOAT_EQ(w->CalcWeaponProperty(w->weaponInfo, 10), 0);  // names no property
    // Property 6 is the reload time. This asks what it would be with one more ammo level: 1.9 -
    // 0.1 = 1.8.
    EXPECT_FLOAT_EQ(w->CalcWeaponUpGradePor(w->weaponInfo, 6, E_PartType::Ammo), 1.8f);
    EXPECT_EQ(w->CalcPartUpPower(*w, 4), 2);
    // Progress is measured against 25 levels, five parts with five levels each, so the crit part
    // is left out. The power share below is likewise the 12 gained out of 25 × 2 = 50.
    EXPECT_FLOAT_EQ(w->CalcPartUpNum(w->weaponInfo), 6.0f / 25.0f);
    EXPECT_FLOAT_EQ(w->CalcWeaponMaxPower(w->weaponInfo), 12.0f / 50.0f);
}

// Runs the lowest and highest part and weapon levels through the same checks. Fully upgraded parts
// must equal the stated maximum, and a further upgrade must change nothing.
TEST_F(WeaponDataTest, EdgeLevelsOfPartsAndWeapon) {
    struct Case {
        const char* what;
        WeaponSrvData record;
    };
    const Case cases[] = {{"parts at 0", Record(700, 1, 1, {0, 0, 0, 0, 0, 0})},
                          {"parts at 5", Record(700, 1, 1, {5, 5, 5, 5, 5, 5})},
                          {"crit part only", Record(700, 1, 1, {5, 0, 0, 0, 0, 0})},
                          {"level 70", Record(700, 70, 1, {0, 0, 0, 0, 0, 0})},
                          {"level 150", Record(700, 150, 1, {0, 0, 0, 0, 0, 0})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = Built(c.record);
        const auto* info = w->weaponInfo;
        // Recognised by the rate-of-fire part and not the crit part, so the case with only the
        // crit part at 5 is expected to behave like no parts at all.
        const bool top = c.record.widgets[1] == 5;
        for (int p = 1; top && p <= 9; ++p) {
            EXPECT_FLOAT_EQ(w->CalcWeaponProperty(info, p), w->CalcWeaponFullPro(info, p));
            EXPECT_FLOAT_EQ(w->CalcWeaponUpGradePor(info, p, E_PartType::Rof),
                            w->CalcWeaponProperty(info, p));
        }
        // At the top this is 100 + 25 × 2 = 150. The crit rows would add 100 each but do not
        // count, so the crit-only case stays at 100.
        EXPECT_EQ(w->power.Value(), top ? static_cast<int>(w->GetWeaponMaxPower(info)) : 100);
        EXPECT_FLOAT_EQ(w->CalcPartUpNum(info), top ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(w->CalcWeaponMaxPower(info), top ? 1.0f : 0.0f);
        if (top) EXPECT_EQ(w->CalcPartUpPower(*w, 3), 0);
        if (!top) EXPECT_FLOAT_EQ(w->reload.Value(), 2.5f);  // the base alone
        // At level 150 this is 1.5. Reload and ammo report it as it is, while crit and penetration
        // are held at 1.
        const float levelPercent = c.record.lv / 100.0f;
        EXPECT_FLOAT_EQ(w->reload.Percent(), levelPercent);
        EXPECT_FLOAT_EQ(w->ammo.Percent(), levelPercent);
        EXPECT_FLOAT_EQ(w->crit.Percent(), std::min(levelPercent, 1.0f));
        EXPECT_FLOAT_EQ(w->penetrate.Percent(), std::min(levelPercent, 1.0f));
    }
    // The total of part levels does include the crit part, although the power does not.
    EXPECT_EQ(Built(cases[2].record)->_totalPartsLv, 5);
    EXPECT_EQ(Built(cases[2].record)->power.Value(), 100);

    // Each row's growth is added to the running property in turn, starting from the base: in
    // single precision 2.5 - 0.1 - 0.1 is not 2.5 + (-0.1 - 0.1).
    float stepwise = 2.5f;
    stepwise += -0.1f;
    stepwise += -0.1f;
    auto twoRows = Built(Record(700, 1, 1, {0, 2, 0, 0, 0, 0}));
    // Compared exactly, since EXPECT_FLOAT_EQ allows a few units of rounding and would accept a
    // sum added in another order.
    EXPECT_EQ(twoRows->reload.Value(), stepwise);
    EXPECT_EQ(twoRows->CalcWeaponProperty(twoRows->weaponInfo, 6), stepwise);
    float full = 2.5f;
    // Twenty-five steps for the rows of five parts; the crit part's five rows are again not among
    // them.
    for (int row = 0; row < 25; ++row) full += -0.1f;
    EXPECT_EQ(twoRows->CalcWeaponFullPro(twoRows->weaponInfo, 6), full);

    // crit 0.9 with 0.3 growth stores 0.1 of it; a 7.9 clip holds 7.
    auto shotgun = Built(Record(701, 0, 1, {0, 0, 5, 0, 0, 0}));
    EXPECT_FLOAT_EQ(shotgun->crit.AdvValue(), 0.1f);
    EXPECT_FLOAT_EQ(shotgun->crit.Value(), 1.0f);
    EXPECT_EQ(shotgun->ammo.Value(), 7);
}

// Checks the text forms of the attribute holders, the limits of the percentage kind and the colour
// steps. The flag passed to Desc chooses between the total alone and the base with its gain in
// brackets.
TEST_F(WeaponDataTest, HoldersDescribeThemselvesAndColourTheirPercent) {
    WeaponIntAttr i;
    i.SetBaseValue(120);
    i.SetAdvValue(-3);
    EXPECT_EQ(i.Desc(true), "117");
    // A negative gain brings its own sign, while zero and positive gains get a plus.
    EXPECT_EQ(i.Desc(false), "120(-3)");
    i.SetAdvValue(0);
    EXPECT_EQ(i.Desc(false), "120(+0)");
    WeaponFloatAttr f;
    f.SetBaseValue(1.5f);
    f.SetAdvValue(0.25f);
    EXPECT_EQ(f.Desc(true), "1.75");
    EXPECT_EQ(f.Desc(false), "1.50(+0.25)");
    WeaponPercentAttr p;
    // Fractions are stored and multiplied by 100 only for display, so 0.05 reads as 5.00%.
    p.SetBaseValue(0.05f);
    p.SetAdvValue(0.01f);
    EXPECT_EQ(p.Desc(true), "6.00%");
    EXPECT_EQ(p.Desc(false), "5.00%(+1.00%)");
    p.SetBaseValue(0.8f);
    // The gain is cut when it is stored, so that base and gain together do not exceed 1: with 0.8
    // as the base, only 0.2 of the 0.5 is kept. The base therefore has to be set first.
    p.SetAdvValue(0.5f);
    EXPECT_FLOAT_EQ(p.AdvValue(), 0.2f);
    EXPECT_FLOAT_EQ(p.Value(), 1.0f);
    p.SetPercent(1.7f);
    EXPECT_FLOAT_EQ(p.Percent(), 1.0f);
    // The unspecialised holder has only a plain form, with no sign on the gain.
    WeaponAttr<int> generic;
    generic.SetBaseValue(4);
    EXPECT_EQ(generic.Desc(true), "value:4");
    EXPECT_EQ(generic.Desc(false), "base:4  adv:0");

    const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    // The samples sit at or near the edges of the steps: 50 is still blue and 51 is red. A level
    // of 0 is red too, not white.
    const std::pair<int, engine::Color> colours[] = {{5, white}, {10, green}, {20, blue},
                                                     {50, blue}, {51, red},   {0, red}};
    for (const auto& [level, colour] : colours) {
        WeaponFloatAttr holder;
        holder.SetPercent(static_cast<float>(level) / 100.0f);
        EXPECT_EQ(holder.GetColor(), colour) << level;
    }
}

// Goes from how an equip value is read, through part prices and the sort order, to weapons made
// without a player's record and the bullet choice.
TEST_F(WeaponDataTest, EquipStatesPricesOrderAndPreviews) {
    // The value 2 stands for the secondary slot itself, with no look at the team table; 7 is found
    // in the team's second slot.
    EXPECT_EQ(Built(Record(700, 1, 1, {}, 2))->equipState, WeaponEquipState::PlayerSecondary);
    EXPECT_EQ(Built(Record(700, 1, 1, {}, 7))->equipState, WeaponEquipState::Lans2);
    EXPECT_EQ(Built(Record(700, 1, 1, {}, 9))->equipState, WeaponEquipState::None);  // in no slot
    // A second team row with 7 makes the match ambiguous, and the weapon then counts as carried
    // nowhere. The row remains for the rest of this test, whose later records use only 0, 1 and 2.
    DataStore::Instance().Query("INSERT INTO player_team VALUES (40, 1, 7, 1)");
    EXPECT_EQ(Built(Record(700, 1, 1, {}, 7))->equipState, WeaponEquipState::None);  // two team rows

    auto w = Built(Record(700, 1, 1, {5, 0, 4, 0, 0, 0}));
    // The crit part is already at 5 and has no next row, so the price is empty rather than zero.
    EXPECT_FALSE(w->GetPartUpdatedPrice(E_PartType::Crit));
    // The price is that of the next level's row. From level 0 that is row 1, costing 100 × 1 gold.
    auto first = w->GetPartUpdatedPrice(E_PartType::Rof);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PriceType, PriceType::Gold);
    EXPECT_EQ(first->Price, 100);
    auto top = w->GetPartUpdatedPrice(E_PartType::Ammo);  // level 5 is bought with gems
    EXPECT_EQ(top->PriceType, PriceType::Diamond);
    // The level 5 row has cost type 2, so the gem column applies: 10 × 5 = 50.
    EXPECT_EQ(top->Price, 50);
    // The id is computed and not looked up: type 1 at level 0 gives 70010, for which the table has
    // no row. GetPartLevel reads the level back from the last digit.
    EXPECT_EQ(w->GetCurrentPartId(E_PartType::Rof), 70010);
    EXPECT_EQ(WeaponData::GetPartLevel(70024), 4);

    auto primary = Built(Record(700, 1, 1, {}, 1));
    auto secondary = Built(Record(701, 1, 1, {}, 2));
    auto strong = Built(Record(700, 9, 1, {}));
    auto weak = Built(Record(701, 2, 1, {}));
    // A negative result sorts first. The primary comes before the secondary, a carried weapon
    // before one that is not, even if the latter has the higher level, and among the rest the
    // stronger one leads.
    EXPECT_LT(primary->CompareTo(*secondary), 0);
    EXPECT_GT(strong->CompareTo(*secondary), 0);
    EXPECT_LT(strong->CompareTo(*weak), 0);
    // A copy must compare as equal, or the order could not be used for sorting.
    EXPECT_EQ(strong->CompareTo(*strong->Clone()), 0);

    auto max = WeaponData::GetMaxLvWeaponDataWithId(700, 1101, 3);
    // The level comes from the star's row, 80 for star 3, and the parts are filled up to their
    // last level.
    EXPECT_EQ(max->Level(), 80);
    EXPECT_EQ(max->Star(), 3);
    EXPECT_EQ(max->props.widgets[4], 5);  // no part row above 5
    EXPECT_EQ(max->power.Value(), static_cast<int>(max->GetWeaponMaxPower(max->weaponInfo)));
    auto tutorial = WeaponData::GetTutorialWeaponData(700);
    // The tutorial weapon is a fixed middle state, with level 70 and parts at 3, and it carries no
    // download handle, so callers must expect null.
    EXPECT_EQ(tutorial->Level(), 70);
    EXPECT_EQ(tutorial->props.widgets[0], 3);
    EXPECT_EQ(tutorial->GetWeaponMultiDownloader(), nullptr);
    auto granted = WeaponData::GetWeaponDataWithId(700, 1201);
    // A granted weapon takes its level and part levels from the revision row: 1201 says 30 and 2.
    EXPECT_EQ(granted->Level(), 30);
    EXPECT_EQ(granted->props.widgets[5], 2);
    EXPECT_EQ(WeaponData::GetWeaponColorWithStarLv(4), 6);
    EXPECT_EQ(WeaponData::GetWeaponColorWithStarLv(9), 0);

    // Weapon 701 has the shotgun type, which supplies the default until a choice is made. The
    // choice is stored on the device under the weapon id, so it belongs to the weapon and not to
    // this object.
    EXPECT_EQ(secondary->_BulletType(), static_cast<int>(BulletType::Bomb));  // a shotgun without a choice
    secondary->_BulletType(static_cast<int>(BulletType::Warhead));
    EXPECT_EQ(engine::Settings::GetInt("701SetBulletType"), 1);
    // A weapon of another type without a stored choice reports none.
    EXPECT_EQ(primary->_BulletType(), static_cast<int>(BulletType::None));
}

// Starting a download hands back a handle in both cases, but only a model that is absent from the
// device enters the queue. The second half checks who hears the handle's events.
TEST_F(WeaponDataTest, TheDownloadHandleQueuesOnlyModelsNotOnTheDevice) {
    auto& manager = FrameWork::HotUpdate::DownloadMgr::Instance();
    auto builtIn = WeaponData::GetMaxLevelWeaponData(701);  // "SVD"
    EXPECT_TRUE(builtIn->IsWeaponDownloaded());
    // Callers can use the returned handle even though nothing was queued.
    EXPECT_EQ(builtIn->StartWeaponDown(), builtIn->GetWeaponMultiDownloader());
    EXPECT_TRUE(manager.DownloadQueue.empty());

    auto awm = Built(Record(700, 1, 1, {}));
    EXPECT_FALSE(awm->IsWeaponDownloaded());
    auto handle = awm->StartWeaponDown();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->assetName, "AWM");
    EXPECT_EQ(handle->downLoadType, FrameWork::HotUpdate::DownLoadType::Weapon);
    // A repeated start is harmless: the model is already waiting, so neither queue grows beyond
    // one entry.
    awm->StartWeaponDown();
    EXPECT_EQ(manager.DownloadQueue.size(), 1u);
    EXPECT_EQ(manager.TestDownloadQueue.size(), 1u);

    engine::Settings::SetInt("TestGun", 1);
    EXPECT_TRUE(awm->IsWeaponDownloaded());
    // The flag is cleared again so that the next check depends on the bundle file alone.
    engine::Settings::SetInt("TestGun", 0);
    const std::string file = WeaponModleControler::BundlePath("AWM");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The presence of the file is what counts, since this text is no real bundle. The unnamed
    // stream is closed at the end of the statement, before the check runs.
    std::ofstream(file) << "zip";
    EXPECT_TRUE(awm->IsWeaponDownloaded());

    std::vector<std::string> heard;
    // The callbacks are kept as named objects because removing one needs the same object that was
    // registered. They write into the local list, so they must not be raised after the test ends.
    WeaponData::DownloadCallback first([&](const std::string& a) { heard.push_back("done1 " + a); });
    WeaponData::DownloadCallback second([&](const std::string& a) { heard.push_back("done2 " + a); });
    WeaponData::DownloadCallback progress1([&](const std::string&) { heard.push_back("p1"); });
    WeaponData::DownloadCallback progress2([&](const std::string&) { heard.push_back("p2"); });
    // Completion listeners add up and are called in the order of registration. The progress slot
    // is taken by the first one, and the second registration is ignored without replacing it.
    awm->RegistrationDownLoadComplete(first);
    awm->RegistrationDownLoadComplete(second);
    awm->RegistrationDownLoad(progress1);
    awm->RegistrationDownLoad(progress2);  // one progress listener at a time
    handle->OnDownloadSuccess.Raise("AWM");
    handle->OnDownLoading.Raise("AWM");
    EXPECT_EQ(heard, (std::vector<std::string>{"done1 AWM", "done2 AWM", "p1"}));
    // Freeing the slot is what lets the second listener in; afterwards only p2 is heard.
    awm->UnRegistrationDownLoad(progress1);
    awm->RegistrationDownLoad(progress2);
    heard.clear();
    handle->OnDownLoading.Raise("AWM");
    EXPECT_EQ(heard, (std::vector<std::string>{"p2"}));
}

}  // namespace
