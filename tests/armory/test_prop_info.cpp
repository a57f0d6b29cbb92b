// Prop records, the owned consumable entry and the throwable prop ids.
#include <gtest/gtest.h>

#include "armory/PropInfo.h"
#include "armory/PropManager.h"
#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"

namespace {

class PropInfoTest : public datatest::DataTest {
protected:
    // The databases must be started before DBListManager is initialised, because its lists are
    // read from them.
    void SetUp() override {
        DataTest::SetUp();
        Start(R"(
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, sub_type INTEGER, icon TEXT, color INTEGER);
INSERT INTO Props VALUES (3001, 'prop_name_3001', 3, 1, 'icon_3001', 4);
CREATE TABLE PropLimit (id INTEGER, pve_limit INTEGER, gve_x_limit INTEGER);
INSERT INTO PropLimit VALUES (3001, 1, 7);
)",
              "CREATE TABLE p (id INTEGER);");
        DBListManager::Instance().Init();
    }
};

TEST_F(PropInfoTest, AnEntryLooksItsRecordUpOnceAndACloneOwnsACopy) {
    const Wexlo::Props* record = Wexlo::DAO<Wexlo::Props>::GetById(3001);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->color, 4);  // not a PropColor, still a valid record
    EXPECT_EQ(Wexlo::DAO<Wexlo::PropLimit>::GetById(3001)->gve_x_limit, 7);

    PropInfo held(3001, 3, 1, 2);
    // Comparing addresses shows that an entry holds the shared record instead of a copy. Changing
    // it through one entry would change it for all users of that record.
    EXPECT_EQ(held.propCfg.get(), record);  // the shared record itself
    PropInfo clone = held.Clone();
    EXPECT_EQ(clone.id, 3001);
    EXPECT_EQ(clone.count, 3);
    EXPECT_EQ(clone.equiped, 1);
    EXPECT_EQ(clone.equipedCount, 2);
    ASSERT_TRUE(clone.propCfg);
    // A clone gets its own record, so changes to it cannot reach the shared one.
    EXPECT_NE(clone.propCfg.get(), record);
    EXPECT_EQ(clone.propCfg->icon, "icon_3001");
    clone.Add(4);
    clone.Reduce(1);
    // 3 + 4 - 1 = 6, while the original stays at 3.
    EXPECT_EQ(clone.count, 6);
    EXPECT_EQ(held.count, 3);

    // An id without a row still makes a usable entry with its id and count. Its record is null, so
    // users must check for that, and Clone must cope with it too.
    PropInfo unknown(9999, 5, 0, 0);
    EXPECT_EQ(unknown.id, 9999);
    EXPECT_EQ(unknown.count, 5);
    EXPECT_EQ(unknown.propCfg, nullptr);
    EXPECT_EQ(unknown.Clone().propCfg, nullptr);
    EXPECT_EQ(PropInfo().id, 0);
}

// The mapping is partial in both directions: an unmapped id gives None, and a type without an id,
// such as Barrel, gives 0. Callers have to treat 0 as no prop.
TEST(PropManagerTest, OnlyTheBazookaAndTheGrenadeHaveIds) {
    EXPECT_EQ(PropManager::GetTypeWithId(3021), PropManager::PropType::Bazooka);
    EXPECT_EQ(PropManager::GetTypeWithId(3031), PropManager::PropType::Grenade);
    EXPECT_EQ(PropManager::GetTypeWithId(3041), PropManager::PropType::None);
    EXPECT_EQ(PropManager::GetIdWithType(PropManager::PropType::Grenade), 3031);
    EXPECT_EQ(PropManager::GetIdWithType(PropManager::PropType::Barrel), 0);
}

}  // namespace
