// Corner cases of the data layer found in review.
#include <gtest/gtest.h>

#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/records/StaticValue.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Log.h"

namespace {

using datatest::DataTest;
using Wexlo::DAO;

// WeaponInfo points at a page the file does not have, so reading it fails while the schema and
// every other table stay readable.
const char* kConfigWithUnreadableTable = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (4, 30);
CREATE TABLE WeaponOff (id INTEGER, off TEXT);
CREATE TABLE WeaponInfo (id INTEGER, chaptershow TEXT, fire INTEGER);
INSERT INTO WeaponInfo VALUES (1001, '2-4', 100);
PRAGMA writable_schema = ON;
UPDATE sqlite_master SET rootpage = 9999 WHERE name = 'WeaponInfo';
)";

TEST_F(DataTest, ATableThatCannotBeReadAtPreloadGivesNothingUnlikeAnEmptyTable) {
    Start(kConfigWithUnreadableTable, "CREATE TABLE player_money (player_id INTEGER PRIMARY KEY);");
    DBListManager::Instance().Init();

    EXPECT_FALSE(DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo"));
    EXPECT_EQ(DAO<Wexlo::WeaponInfo>::GetById(1001), nullptr);
    EXPECT_TRUE(engine::Log::Contains("can not read the table WeaponInfo"));

    auto empty = DAO<Wexlo::WeaponOff>::GetAllInfos("WeaponOff");  // readable, no rows
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_NE(DAO<Wexlo::StaticValue>::GetById(4), nullptr);  // the preload went on
}

}  // namespace
