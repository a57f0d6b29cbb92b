// The weapon configuration records: the usable chapters, the part row id rule, wide prices, copies.
#include <gtest/gtest.h>

#include <string>

#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/records/WeaponRecords.h"

namespace {

using Wexlo::DAO;
using Wexlo::WeaponInfo;
using Wexlo::WeaponPartInfo;

// Runs the weapon record tests against a small in-memory fixture: SetUp creates the tables from
// the SQL text and then loads the lists, after which the tests read rows through DAO by id. The
// base SetUp has to run first, and Init has to follow Start, because the rows it serves come from
// the tables Start has just filled.
class WeaponRecordsTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Start(R"(
CREATE TABLE WeaponInfo (id INTEGER, chaptershow TEXT);
INSERT INTO WeaponInfo VALUES (1, '12'), (2, '2-4'), (3, '4-2'), (4, ''), (5, 'x-3');
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, cost_gold INTEGER,
                             cost_gem INTEGER);
INSERT INTO WeaponPartInfo VALUES (100123, 1001, 2, 3, 3000000000, 5000000000), (100124, 1001, 2, 4, 1, 2),
                                  (100125, 1001, 2, 5, 1, 2);
)",
              "CREATE TABLE p (id INTEGER);");
        DBListManager::Instance().Init();
    }
};

TEST_F(WeaponRecordsTest, UsableChaptersFollowTheChapterText) {
    // A range counts upward with both ends included, so '2-4' gives 2, 3, 4. The reversed '4-2'
    // keeps just its first number, and an empty or non-numeric start gives no chapters.
    const std::pair<int, std::vector<int>> cases[] = {{1, {12}}, {2, {2, 3, 4}}, {3, {4}}, {4, {}}, {5, {}}};
    for (const auto& [id, chapters] : cases) {
        const WeaponInfo* info = DAO<WeaponInfo>::GetById(id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->chapterCanUse, chapters) << info->chaptershow;
    }
    // A copy owns its list.
    WeaponInfo copy = WeaponInfo::Copy(*DAO<WeaponInfo>::GetById(2));
    copy.chapterCanUse.push_back(9);
    EXPECT_EQ(DAO<WeaponInfo>::GetById(2)->chapterCanUse.size(), 3u);
}

TEST_F(WeaponRecordsTest, PartRowsFollowTheIdRuleAndKeepWidePrices) {
    // The id packs weapon, part type and level as decimal digits: 1001 * 100 + 2 * 10 + 3 =
    // 100123.
    const int ammo3 = WeaponPartInfo::PartId(1001, static_cast<int>(E_PartType::Ammo), 3);
    EXPECT_EQ(ammo3, 100123);
    EXPECT_EQ(WeaponPartInfo::LevelOf(ammo3), 3);
    EXPECT_EQ(WeaponPartInfo::PartTypeOf(ammo3), 2);
    EXPECT_EQ(WeaponPartInfo::WeaponOf(ammo3), 1001);
    EXPECT_EQ(WeaponPartInfo::NextLevelId(ammo3), 100124);
    const WeaponPartInfo* row = DAO<WeaponPartInfo>::GetById(ammo3);
    ASSERT_NE(row, nullptr);
    // 3000000000 is above the signed 32-bit maximum of 2147483647 and 5000000000 is above the
    // unsigned one, so narrower fields would change both prices.
    EXPECT_EQ(row->cost_gold, 3000000000LL);
    EXPECT_EQ(row->cost_gem, 5000000000LL);
    const WeaponPartInfo* top = DAO<WeaponPartInfo>::GetById(100125);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(WeaponPartInfo::LevelOf(top->id), 5);
    // Level 5 is the last row for this part, so looking up its next level gives null; a caller has
    // to test the pointer before using it.
    EXPECT_EQ(DAO<WeaponPartInfo>::GetById(WeaponPartInfo::NextLevelId(top->id)), nullptr);
}

}  // namespace
