// Module-status records: the typed views, the module-status service and the id generator.
#include <gtest/gtest.h>

#include <string>

#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "data/PlayerDBTableNames.h"
#include "data/PlayerModuleStatus.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "ui/popups/HudManager.h"

namespace {

using datatest::DataTest;

// To copies the record into the view, so the view names the four integers it took from held and
// later changes stay on its own side.
TEST(ModuleStatusViews, ViewsNameTheIntegersOfACopy) {
    PlayerModuleStatus held(100);
    held.int1 = 2024, held.int2 = 5, held.int3 = 17, held.int4 = 3;
    auto sign = held.To<PMS_DailySignInfo>();
    EXPECT_EQ(sign.LastSignYear(), 2024);
    EXPECT_EQ(sign.LastSignMonth(), 5);
    EXPECT_EQ(sign.LastSignDay(), 17);
    EXPECT_EQ(sign.SignDays(), 3);
    // The setter writes to the copy inside sign: sign counts 4 days while held.int4 stays 3.
    sign.SignDays(4);
    EXPECT_EQ(held.int4, 3);
    // The static form of To gives the same view, and the record's type travels with it.
    EXPECT_EQ(PlayerModuleStatus::To<PMS_DailySignInfo>(held).type, 100);

    PMS_WeaponOff off;
    // The argument selects the record type, here 2 for type 652.
    off.SetOffNormalType(2);
    EXPECT_EQ(off.type, 652);
    // The fraction is kept as whole thousandths in int2: 0.25 is stored as 250 and read back as
    // 0.25.
    off.PriceOff(0.25f);
    EXPECT_EQ(off.int2, 250);
    EXPECT_FLOAT_EQ(off.PriceOff(), 0.25f);
    EXPECT_EQ(PMS_ContractCell(2).type, 1009);
    EXPECT_EQ(PMS_ContractCell().type, PMS_ContractCell::Type);
    EXPECT_EQ(PMS_NationalDayLevel().type, 100005);

    // The text names int1 to int4 in this view's words; int5 and int6 do not appear in it.
    PlayerModuleStatus atm(305);
    atm.int1 = 2, atm.int2 = 150, atm.int3 = 1, atm.int4 = 60;
    EXPECT_EQ(atm.To<PlayerModuleStatus_Atm>().ToString(),
              "Type=305 Level=2 Amount=150 State=1 CountDown=60");
}

TEST(PlayerTableNames, TheRegistryEndsAtTheMultipleStageTable) {
    EXPECT_EQ(PlayerDBTableNames::GetTableName(27), "player_multiple_stage");
    EXPECT_EQ(PlayerDBTableNames::GetTableName(PlayerDBTableNameIndex::player_money), "player_money");
    EXPECT_EQ(PlayerDBTableNames::GetTableName(28), "");
    EXPECT_EQ(PlayerDBTableNames::GetTableName(-1), "");
}

// Player 39 is the sole player, so a request for player 40 names nobody. Record 300 starts with
// six different values, which makes a column left over from the old record visible. The generator
// starts at 1000, so the first id is 1001.
const char* kPlayer_ModuleStatus = R"(
CREATE TABLE player (id INTEGER PRIMARY KEY, uid INTEGER, gid INTEGER, ot INTEGER, name TEXT, skin INTEGER,
  hat INTEGER, mask INTEGER, level INTEGER, exp INTEGER, ep INTEGER, ep_update INTEGER, vip INTEGER,
  diamond_acc INTEGER, create_time INTEGER, status INTEGER, token TEXT, blocked INTEGER, last_login INTEGER);
INSERT INTO player (id, name, level) VALUES (39, 'Player', 1);
CREATE TABLE player_module_status (player_id INTEGER, type INTEGER, int1 INTEGER, int2 INTEGER, int3 INTEGER,
  int4 INTEGER, int5 INTEGER, int6 INTEGER, PRIMARY KEY (player_id, type));
INSERT INTO player_module_status VALUES (39, 300, 5, 6, 7, 8, 9, 10);
CREATE TABLE id_generator (id INTEGER NOT NULL);
INSERT INTO id_generator VALUES (1000);
)";
const char* kSchema_ModuleStatus = R"({"data": [{"tbl": "player_module_status", "pk": ["player_id", "type"],
  "cols": {"player_id": 1, "type": 1, "int1": 1, "int2": 1, "int3": 1, "int4": 1, "int5": 1, "int6": 1}}]})";
const char* kConfig_ModuleStatus = R"(
CREATE TABLE Recharge (id INTEGER, google_play TEXT); INSERT INTO Recharge VALUES (2, 'longshot.diamond.1');
)";

class ModuleStateTest : public DataTest {
protected:
    // Start provides the databases that DBListManager's Init and the services work on, so it comes
    // first. A failed assertion here keeps the test body from running.
    void SetUp() override {
        DataTest::SetUp();
        Start(kConfig_ModuleStatus, kPlayer_ModuleStatus);
        DBListManager::Instance().Init();
        ASSERT_TRUE(DataStore::Instance().InitPlayerTablesFromText(kSchema_ModuleStatus));
    }
    // Reads player 39's row back from the database, with the condition given as alternating column
    // and value. The result is empty when no such row exists, so check it before dereferencing
    // where the row may be absent.
    std::optional<T_PlayerMouduleStatus> Stored(int type) {
        return Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
            "player_module_status", {std::string("player_id"), 39, std::string("type"), type});
    }
};

TEST_F(ModuleStateTest, ARequestReplacesTheWholeRecord) {
    bool done = false;
    // Int_3, Int_5 and Int_6 are not sent and Int_4 is empty. Their old values 7, 9, 10 and 8 must
    // go to 0, as the request is no partial update.
    module_state::Instance().UpdateModule_State(
        {{"pid", "39"}, {"type", "300"}, {"Int_1", "6"}, {"Int_2", "1"}, {"Int_4", ""}},
        [&](const nlohmann::json&) { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Stored(300)->ToString(), "39|300|6|1|0|0|0|0");  // unsent and empty values are 0
}

TEST_F(ModuleStateTest, BadRequestsAreRefusedAndWriteNothing) {
    struct RequestCase {
        ServiceRequest request;
        std::string code;  // the localization key the error pop-up shows
    };
    // In order: no pid, an empty pid, type 0, a value that is not a number, and a well-formed
    // request for a player who does not exist, which has its own code.
    const RequestCase cases[] = {
        {{{"type", "300"}, {"Int_1", "1"}}, "10000"},
        {{{"pid", ""}, {"type", "300"}}, "10000"},
        {{{"pid", "39"}, {"type", "0"}}, "10000"},
        {{{"pid", "39"}, {"type", "300"}, {"Int_1", "five"}}, "10000"},
        {{{"pid", "40"}, {"type", "300"}, {"Int_1", "1"}}, "2"},
    };
    for (const auto& c : cases) {
        bool done = false;
        // Taken afresh for each case, so the count proves that this request raised exactly one
        // pop-up.
        size_t shownBefore = HudManager::Instance().Shown().size();
        module_state::UpdateModule_State(c.request, [&](const nlohmann::json&) { done = true; });
        EXPECT_FALSE(done);
        EXPECT_EQ(HudManager::Instance().Shown().size(), shownBefore + 1);
        EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText(c.code));
    }
    // Checked after all five requests: the seeded record still has every old value.
    EXPECT_EQ(Stored(300)->ToString(), "39|300|5|6|7|8|9|10");
}

TEST_F(ModuleStateTest, TheFireAndForgetWritersUseTheCurrentPlayer) {
    // These writers take no player id, so a current player must be set before the first call.
    UserRoleManager::Instance().userRoleInfo = std::make_shared<UserRoleInfo>();
    UserRoleManager::Instance().userRoleInfo->srvData.id = 39;
    module_state::AddModule_State(310);
    EXPECT_EQ(Stored(310)->ToString(), "39|310|0|0|0|0|0|0");
    // The second argument lands in int1 and the other integers are 0.
    module_state::Record(8003, 4);
    EXPECT_EQ(Stored(8003)->ToString(), "39|8003|4|0|0|0|0|0");
    // Asked before RecordSku, while the product has no record yet.
    EXPECT_TRUE(module_state::GetFirstSku("longshot.diamond.1"));
    module_state::RecordSku("longshot.diamond.1");
    ASSERT_TRUE(Stored(10002));
    EXPECT_EQ(Stored(10002)->Int1(), 1);
    // The manager is a singleton that outlives the test; without the reset later tests would find
    // player 39 still logged in.
    UserRoleManager::Instance().userRoleInfo.reset();
}

TEST_F(ModuleStateTest, NewIdsFollowEachOtherAcrossARestart) {
    auto& util = ServiceUtil::Instance();
    EXPECT_EQ(util.getNewId(), 1001);
    EXPECT_EQ(util.getNewId(), 1002);
    // Closing and reopening the database stands for a restart. The next id is 1003 only because
    // the counter is kept in the player file.
    DBManager::Instance().OnDestroy();
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone());  // the data folder's player file is kept
    EXPECT_EQ(util.getNewId(), 1003);
    // Without its row the generator can not prove its write: no id rather than a repeated one.
    ASSERT_TRUE(DBManager::Instance().executeUpdate("DELETE FROM id_generator"));
    EXPECT_EQ(util.getNewId(), std::nullopt);
}

}  // namespace
