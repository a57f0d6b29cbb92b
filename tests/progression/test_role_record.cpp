// The role record's level reads and battle power, and the manager's module-status cache.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::ServiceTest;

// The values are picked for their edges: a cap with a fraction, a level that needs 0 experience
// and a gap at ActorUpgrade row 3.
const char* kConfig_RoleRecord = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (27, 120.5);
CREATE TABLE ActorLevel (id INTEGER, lv INTEGER, ep INTEGER, atk INTEGER, hp INTEGER, def INTEGER);
INSERT INTO ActorLevel VALUES (1, 1, 0, 100, 500, 10), (2, 2, 0, 120, 600, 12);
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 200), (2, 0), (4, 900);
)";
// Two players share type 310, which makes the cache choose between them.
const char* kPlayer_RoleRecord = R"(
INSERT INTO player_module_status VALUES (39, 310, 1, 0, 0, 0, 0, 0), (40, 310, 2, 0, 0, 0, 0, 0);
)";

class RoleRecordTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_RoleRecord, kPlayer_RoleRecord);
    }
    // Imitates the event sent for a changed table row: the table name, a zero and the row's
    // columns. Columns left out of the map are simply absent.
    static void Send(const std::string& table, const Wexlo::RowMap& row) {
        EventDispatcher::SendEvent(table, Options{std::any(table), std::any(0), std::any(row)});
    }
    static void Heard(int64_t gold, int64_t diamond) { heard = {gold, diamond}; }
    // Static, like Heard, because the handler is made from a plain function. The -1 pair cannot be
    // mistaken for a real balance.
    static inline std::pair<int64_t, int64_t> heard{-1, -1};
};

TEST_F(RoleRecordTest, LevelReadsAndBattlePower) {
    EXPECT_EQ(UserRoleInfo::GetMaxEp(), 120);
    // The experience for a level is stored in the row of the level before it: level 5 reads row 4
    // (900), and level 1 would need a row 0, so it gives 0. Progress at level 1 is therefore 50 /
    // 200 = 0.25.
    EXPECT_EQ(UserRoleInfo::GetNeedExpByLv(1), 0);
    EXPECT_EQ(UserRoleInfo::GetNeedExpByLv(5), 900);
    EXPECT_EQ(UserRoleInfo::GetNeedExpByLv(4), 0);  // no row 3
    EXPECT_FLOAT_EQ(UserRoleInfo::GetLvProgress(1, 50), 0.25f);
    EXPECT_FLOAT_EQ(UserRoleInfo::GetLvProgress(2, 50), 1.0f);  // the next level needs nothing

    UserRoleSrvData data;
    data.id = 39, data.lv = 1;
    data.equips = {0, 1, 2, 0, 3};
    UserRoleInfo role;
    role.Init(data);
    EXPECT_FLOAT_EQ(role.roleAttr->battlePower, 400);
    EXPECT_EQ(role.roleAttr->maxHp, 500);
    // Attributes must be set afresh and not added up, or maxHp would reach 1000.
    role.Init(data);  // again on the same record: the same attributes
    EXPECT_EQ(role.roleAttr->maxHp, 500);
}

TEST_F(RoleRecordTest, TheModuleCacheKeepsOneRecordPerTypeAndHandsOutCopies) {
    auto& roles = UserRoleManager::Instance();
    roles.InitPlayerModuleStatus();
    PlayerModuleStatus* cached = roles.GetPlayerModuleStatus(310);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->int1, 1);  // the row read first
    // The event updates the cached record in place, so pointers handed out earlier stay valid and
    // see the new value. It is matched by type, as the row belongs to player 40.
    Send("player_module_status", {{"player_id", 40}, {"type", 310}, {"int1", 9}});
    EXPECT_EQ(roles.GetPlayerModuleStatus(310), cached);
    EXPECT_EQ(cached->int1, 9);

    auto copy = roles.GetPlayerModuleStatus<PMS_OnLineTime>(1005);
    ASSERT_TRUE(copy);
    copy->int1 = 77;
    EXPECT_NE(roles.GetPlayerModuleStatus(1005)->int1, 77);
    EXPECT_EQ(roles.GetMoneyWithType(static_cast<PriceType>(3)), 0);

    // A money row without gold keeps the gold and is announced all the same.
    roles.onMoneyChanged += engine::Handler::Of(&RoleRecordTest::Heard);
    roles.userRoleInfo->srvData.gold = 1000;
    // The handler gets the old gold of 1000 next to the new diamond count of 7.
    Send("player_money", {{"player_id", 39}, {"diamond", 7}});
    roles.onMoneyChanged -= engine::Handler::Of(&RoleRecordTest::Heard);
    EXPECT_EQ(heard, (std::pair<int64_t, int64_t>{1000, 7}));
}

}  // namespace
