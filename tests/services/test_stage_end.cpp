// The main stage settlement and the end-of-stage operations it shares with the other modes.
#include <gtest/gtest.h>

#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DBManager.h"
#include "data/DataManager.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "services/ServiceFixture.h"
#include "services/StageEndCommon.h"
#include "services/StageEndService.h"
#include "services/StageStartService.h"
#include "store/ATMManager.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

const char* kConfig_StageEnd = R"(
CREATE TABLE StageLevel (id INTEGER, series_id INTEGER, gold_base INTEGER, exp INTEGER, lv_bunker INTEGER,
  award1 TEXT, award2 TEXT, award3 TEXT, award4 TEXT, award5 TEXT, award6 TEXT, chapter_id INTEGER, atm_gem1 INTEGER);
INSERT INTO StageLevel VALUES (100101, 1, 200, 50, 1, '0', '0', '0', '0', '0', '0', 1, 30);
CREATE TABLE Chapter (id INTEGER, atm_gem_max1 INTEGER);
INSERT INTO Chapter VALUES (1, 100);
CREATE TABLE Clearing (id INTEGER, K1 REAL, K2 REAL, K3 REAL);
INSERT INTO Clearing VALUES (1, 1, 3, 0.0625), (2, 1, 3, 0.01), (5, 1, 2, 1);
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER, reward INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100, 10), (2, 150, 10), (3, 220, 15), (4, 0, 15);
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (7, 0.5), (13, 1.2), (25, 0.2), (27, 40);
CREATE TABLE Achivement (id INTEGER, type INTEGER, param1 INTEGER, param2 INTEGER);
INSERT INTO Achivement VALUES (1, 13, 10, 0), (2, 14, 50, 0);
CREATE TABLE DailyTask (id INTEGER, type INTEGER, param2 INTEGER, progress_type INTEGER);
INSERT INTO DailyTask VALUES (1, 41, 3, 1), (2, 42, 30, 1), (3, 33, 5, 0), (4, 46, 5, 1);
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, color INTEGER);
INSERT INTO Props VALUES (3001, 3, 1, 1), (5001, 5, 1, 2), (5002, 5, 7, 2), (1000, 0, 0, 0), (1011, 0, 0, 0),
  (2001, 2, 0, 0), (7001, 21, 0, 2), (7002, 20, 0, 3), (7003, 22, 0, 0), (1002, 1, 0, 2);
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, mode INTEGER, item_id INTEGER, item_rev_id INTEGER,
  min INTEGER, max INTEGER, chance REAL);
INSERT INTO LootItem VALUES (1, 7003, 1, 1002, 1011, 1, 1, 0);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, widget_level INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1, 1, 1);
)";
// Player 39 at 60 experience, with the day's tasks and two battle achievements under way.
const char* kPlayer_StageEnd = R"(
UPDATE player SET exp = 60;
INSERT INTO player_daily_task (player_id, task_id) VALUES (39, 1), (39, 2), (39, 3), (39, 4);
INSERT INTO player_achivement VALUES (39, 1, 1, 0, 0, 0), (39, 2, 1, 0, 0, 0);
)";

// The third number of an objective is its status, 1 when reached, and the stored stars come from
// it. Headshots (2) and kills (5) differ, so an achievement that reads the wrong one ends on a
// wrong number.
ServiceRequest Report_StageEnd(const std::string& win) {
    return {{"id", "100101"},     {"win", win},        {"time", "95.5"},
            {"result", "1001011=0|3|1,1001012=0|1|1"}, {"props", ""},
            {"score", "1500"},    {"hs", "2"},         {"mk1", "3"},
            {"kills", "5"},       {"killgem", "0"},    {"killAward", "1=2,2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0"},
            {"pid", "39"},        {"chestkill", "3"},  {"limbakill", "0"},
            {"HoldBreath", "4"}};
}

class StageEndTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::DeviceClock::Set(1777636800);
        StartServices(kConfig_StageEnd, servicetest::kWithoutSampleProps + kPlayer_StageEnd);
        SectionManager::Instance().SetSubLevelId(100101);
        // Starts the stage before it is settled and needs no reply. The events this raises are
        // cleared right after, so the lists in the tests hold the settlement's alone.
        StageStartService::Instance().stageStart({{"id", "100101"}, {"pid", "39"}, {"mode", "0"}}, nullptr);
        events_.clear();
    }
    // Settles and records how the caller was answered.
    void Settle(const ServiceRequest& report) {
        // Clears nothing first: a test that settles again resets answer, failed and sysFailed
        // itself, or it would read the earlier outcome.
        StageEndService::Instance().stageEnd(report, answer.Callback(), [this](int code) { failed = code; },
                                             [this](int code) { sysFailed = code; });
    }
    std::vector<std::string> SettlementTables() const {
        std::vector<std::string> tables = EventTables();
        tables.erase(std::remove(tables.begin(), tables.end(), "player_daily_task"), tables.end());
        return tables;
    }

    // Makes every write of the table fail (or no longer).
    static void Refuse(const std::string& table, bool on) {
        auto& db = DBManager::Instance();
        // A row may be saved by an insert or an update, so both are refused, each by a trigger
        // under its own name, by which the later drop finds it.
        for (const char* when : {"INSERT", "UPDATE"}) {
            const std::string name = std::string("refuse_") + table + "_" + when;
            // RAISE(ABORT) undoes the refused statement alone. Rows written earlier in the same
            // transaction stay until the caller rolls back, so a half-written win shows up in the
            // tests. A TEMP trigger belongs to its connection and has to be made on the one the
            // settlement writes through. A failed ASSERT here leaves this helper, not the test
            // that called it.
            ASSERT_TRUE(db.executeUpdate(on ? "CREATE TEMP TRIGGER " + name + " BEFORE " + when + " ON " + table +
                                                  " BEGIN SELECT RAISE(ABORT, 'full'); END"
                                            : "DROP TRIGGER " + name))
                << db.LastError();
        }
    }

    Answer answer;
    std::optional<int> failed, sysFailed;
};

TEST_F(StageEndTest, AWinPaysGoldExperienceLevelStarsTasksAndAchievementsInOneReply) {
    Settle(Report_StageEnd("1"));
    ASSERT_TRUE(answer.called);
    // 200 + kill gold 12 (12.5 halves to even); the money row gets it × 1.2, truncated.
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":212},{"id":1003,"count":50}])"));
    EXPECT_EQ(answer.data["killAwards"], nlohmann::json::parse(R"([{"id":1,"count":12}])"));
    // 212 × 1.2 = 254.4, cut to 254 and added to 1000. The reply lists the 212, without the
    // factor.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1254|60|0|0"});  // +10 diamonds
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
    // 60 + 50 = 110 experience. Level 1 needs 100, so the player reaches level 2 with 10 left and
    // gets the 10 diamonds of the first ActorUpgrade row.
    EXPECT_EQ(player->Level(), 2);
    EXPECT_EQ(player->Exp(), 10);
    EXPECT_EQ(player->ep(), 40);  // refilled by the level-up
    // Both objectives were reached and are stored as stars. The 1 before the final 0 is the win
    // count, which a second win raises to 2.
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"),
              std::vector<std::string>{"39|100101|1|{\"1001011\":1,\"1001012\":1}|0|1500|121|1|0"});
    EXPECT_EQ(Rows<T_PlayerAchivement>("player_achivement"),
              (std::vector<std::string>{"39|1|1|2|0|0", "39|2|1|5|0|0"}));
    // The first task counts the win and the second the 5 kills. The fourth counts used props and
    // stays at 0, as the report has none.
    EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task"),
              (std::vector<std::string>{"39|1|1|1|1|0|1|0|1", "39|2|1|1|1|0|5|0|1", "39|3|1|1|1|0|3|0|1",
                                        "39|4|1|1|1|0|0|0|1"}));
    // The task rows and the settlement's own rows come in one block, tasks first, one event a row.
    EXPECT_EQ(SettlementTables(), (std::vector<std::string>{"player", "player_stage_level", "player_money",
                                                            "player_force", "player_achivement",
                                                            "player_achivement"}));
    ASSERT_TRUE(StageEndService::Instance().currentStageState);
    EXPECT_EQ(StageEndService::Instance().currentStageState->stageID, 100101);
    EXPECT_EQ(StageEndService::Instance().currentStageState->isWin, 1);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(sysFailed);
}

TEST_F(StageEndTest, ASecondWinPaysHalfTheBaseAndAKeptStarTextNeedsAsManyStars) {
    Settle(Report_StageEnd("1"));
    answer = {};
    ServiceRequest report = Report_StageEnd("1");
    report["result"] = "1001011=0|3|1,1001012=0|1|0";  // one star fewer
    report["score"] = "900";
    Settle(report);
    // A repeat pays 200 × 0.5 = 100, plus kill gold 12. The kills keep the full base of 200 here,
    // while a blacklist repeat prices them on the halved one; on 100 they would bring 6.
    EXPECT_EQ(answer.data["awards"][0], nlohmann::json::parse(R"({"id":900001,"count":112})"));
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1388|60|0|0"});
    // One star against two keeps the old star text, and 900 doesn't replace the best score of
    // 1500; the win count still moves.
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"),
              std::vector<std::string>{"39|100101|1|{\"1001011\":1,\"1001012\":1}|0|1500|121|2|0"});
}

TEST_F(StageEndTest, ALossListsOneAwardAndSyncsOnlyTheMoneyRow) {
    Settle(Report_StageEnd("0"));
    ASSERT_TRUE(answer.called);
    // The whole reply is compared, so killAwards must be absent: a lost main stage pays nothing
    // for the 2 reported headshots, unlike the side modes. The money row is synced even though its
    // values stay the same.
    EXPECT_EQ(answer.data, nlohmann::json::parse(R"({"awards":[{"id":1000,"count":0}]})"));
    EXPECT_EQ(EventTables(), std::vector<std::string>{"player_money"});
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
    EXPECT_EQ(StageEndService::Instance().currentStageState->isWin, 0);
}

TEST_F(StageEndTest, EveryFailureAnswersTheCallerAndWritesNothing) {
    struct FailCase {
        const char* name;
        std::function<void(ServiceRequest&)> change;
        std::optional<int> fail, sysFail;
    };
    // Each case spoils one field of a winning report that would settle otherwise. Missing
    // parameters, an unknown player and too many props go to `fail`; an unknown outcome or
    // unreadable text goes to `sysFail`. A nullopt demands that the other callback stays silent.
    const FailCase cases[] = {
        {"no hold-breath count", [](ServiceRequest& r) { r.erase("HoldBreath"); }, 10000, std::nullopt},
        {"an empty kill-award map", [](ServiceRequest& r) { r["killAward"] = ""; }, 10000, std::nullopt},
        {"an unknown player", [](ServiceRequest& r) { r["pid"] = "40"; }, 2, std::nullopt},
        {"more props used than owned", [](ServiceRequest& r) { r["props"] = "3001=4|4"; }, 702, std::nullopt},
        {"an outcome of neither kind", [](ServiceRequest& r) { r["win"] = "2"; }, std::nullopt,
         StageEndService::UnknownOutcome},
        {"a count that is no number", [](ServiceRequest& r) { r["kills"] = "many"; }, std::nullopt,
         StageEndService::SettlementAbandoned},
        {"an objective without its status", [](ServiceRequest& r) { r["result"] = "1001011=0|3"; }, std::nullopt,
         StageEndService::SettlementAbandoned},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        answer = {};
        failed.reset(), sysFailed.reset();
        const size_t notices = HudManager::Instance().Shown().size();
        ServiceRequest report = Report_StageEnd("1");
        c.change(report);
        Settle(report);
        EXPECT_FALSE(answer.called);
        EXPECT_EQ(failed, c.fail);
        EXPECT_EQ(sysFailed, c.sysFail);
        EXPECT_EQ(HudManager::Instance().Shown().size(), notices);  // the battle shows the one notice
        EXPECT_EQ(SettlementTables(), std::vector<std::string>{});
    }
    // Six of the seven reports claim a win, two of them after the case with win 2, and still the
    // state doesn't end on 1: a settlement that failed must not pass for a won stage.
    EXPECT_EQ(StageEndService::Instance().currentStageState->isWin, 2);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
}

// A win whose rows cannot be written, the pig's fill included, answers `fail` once with the
// write's code and leaves every row as it was: no task counted for a stage that stays unwon, no
// diamond in the pig, in the file or in memory.
TEST_F(StageEndTest, AWinThatCannotBeWrittenAnswersOnceAndCountsNothing) {
    // The pig opens with stage 100108 won and takes 30 diamonds a stage.
    ASSERT_TRUE(DBManager::Instance().executeUpdate(
        "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100108, 1)"));
    // The row above was inserted past the managers, so module status and stage results are loaded
    // again before the pig is set up.
    UserRoleManager::Instance().InitPlayerModuleStatus();
    StageManager::Instance().InitStageResultData();
    auto& pig = ATMManager::Instance();
    // The pig is a singleton that outlives the test. Its rows are dropped here to be built from
    // this database, and again at the end so that none stay for later tests.
    pig.pms.reset(), pig.atm.reset();
    pig.InitAtmData();
    // With the pig closed there would be no fill to undo, and the checks on it would prove
    // nothing.
    ASSERT_TRUE(pig.IsATMEnable());
    const auto tasks = Rows<T_PlayerDailyTask>("player_daily_task");
    const auto stages = Rows<T_PlayerStageLevel>("player_stage_level");
    const auto pigRow = Rows<T_PlayerMouduleStatus>("player_module_status where type = 305");
    // One table is refused at a time, so the write breaks off at a different point in each pass
    // and whatever was written before it has to be taken back.
    for (const char* table : {"player_module_status", "player_stage_level", "player_daily_task", "player_money"}) {
        SCOPED_TRACE(table);
        answer = {};
        failed.reset(), sysFailed.reset();
        Refuse(table, true);
        Settle(Report_StageEnd("1"));
        Refuse(table, false);
        EXPECT_FALSE(answer.called);
        EXPECT_EQ(failed, DataManager::SyncFailedCode);
        EXPECT_FALSE(sysFailed);
        EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task"), tasks);
        EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"), stages);
        EXPECT_EQ(Rows<T_PlayerMouduleStatus>("player_module_status where type = 305"), pigRow);
        EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
        // The rows in the file don't prove it alone: the amount in memory has to stay at 0 too, or
        // the win written at the end would fill the pig from a wrong start.
        EXPECT_EQ(pig.GetAtmValue(), 0);
        EXPECT_EQ(pig.atm->gem, 0);
    }
    // Written, the same win counts its tasks and fills the pig once.
    Settle(Report_StageEnd("1"));
    EXPECT_TRUE(answer.called);
    // Progress 1 after four refused wins and one written: the failures left no count behind.
    EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task").at(0), "39|1|1|1|1|0|1|0|1");
    EXPECT_EQ(Rows<T_PlayerMouduleStatus>("player_module_status where type = 305"),
              std::vector<std::string>{"39|305|1|30|0|0|0|0"});
    EXPECT_EQ(pig.GetAtmValue(), 30);
    pig.pms.reset(), pig.atm.reset();
}

TEST_F(StageEndTest, UsedPropsAreTakenOnAWinAndAnEmptiedSlotIsCleared) {
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player_force set primaryskill = 3001"));
    ServiceRequest report = Report_StageEnd("0");
    report["props"] = "3001=3|3,5001=0|1";  // a prop not really used is dropped
    Settle(report);
    // A loss takes nothing: all 3 are still there, though the report used 3.
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable"), std::vector<std::string>{"39|3001|3|0|0"});

    answer = {};
    report["win"] = "1";
    Settle(report);
    ASSERT_TRUE(answer.called);
    // 3 - 3 = 0 removes the row instead of leaving a count of 0, and the force slot that named the
    // prop goes to 0 with it.
    EXPECT_TRUE(Rows<T_PlayerConsumable>("player_consumable").empty());
    EXPECT_EQ(Wexlo::DAO<T_PlayerForce>::GetInfoWithSql("select * from player_force")->Primaryskill(), 0);
    EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task")[3], "39|4|1|1|1|0|3|0|1");  // the use task by 3

    // The first tutorial battles skip the check; without the row the settlement is abandoned.
    GlobalMiscData::TutorialPhase(7);
    answer = {};
    Settle(report);
    EXPECT_FALSE(answer.called);
    EXPECT_EQ(sysFailed, StageEndService::SettlementAbandoned);
}

TEST(StageEndKillGold, CombosOfOneAndZeroCountsPayNothingAndNeedNoCurve) {
    // No database: the curves of this table are read, so it needs none of the rows it skips.
    int gold = -1;
    // gold starts at -1 to show that the function sets it to 0 even when it lists nothing. A combo
    // count of 2 does need its curve, so without a database the last call throws.
    EXPECT_EQ(StageEndCommon::CalculateKillAward({{"5", "1"}, {"6", "1"}, {"3", "0"}}, gold, 100),
              nlohmann::json::array());
    EXPECT_EQ(gold, 0);
    EXPECT_THROW(StageEndCommon::CalculateKillAward({{"5", "2"}}, gold, 100), std::exception);
}

TEST_F(StageEndTest, KillGoldFollowsTheCurveOfEachKillType) {
    int gold = 0;
    const nlohmann::json list = StageEndCommon::CalculateKillAward({{"1", "2"}, {"2", "2"}, {"5", "3"}}, gold, 200);
    // log3(3) × 0.0625 × 200 = 12.5 -> 12; log3(3) × 0.01 × 200 = 2; a combo of 3: log2(4) × 200 = 400
    EXPECT_EQ(list, nlohmann::json::parse(R"([{"id":1,"count":12},{"id":2,"count":2},{"id":5,"count":400}])"));
    EXPECT_EQ(gold, 414);
    // 0.0631 rounds to 0 and stays listed.
    EXPECT_EQ(StageEndCommon::CalculateKillAward({{"2", "1"}}, gold, 10),
              nlohmann::json::parse(R"([{"id":2,"count":0}])"));
    // gold is set afresh on each call, not added up; otherwise the 414 would still be in it.
    EXPECT_EQ(gold, 0);
}

TEST_F(StageEndTest, AwardTextsGrantByThePropsType) {
    // Copies of the rows, so the grants change these locals and a later check reads exactly what
    // the grants added.
    auto player = *Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
    auto money = *Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
    GrantBuffers rows;
    // A text holds id, chance and count. With random false the chance plays no part: 3001 is
    // granted at chance 0 and at 0.5 alike. rows is shared by the calls, so counts build up: 3
    // owned + 2 + 1 = 6.
    auto grant = [&](const std::string& text, bool random = false) {
        return StageEndCommon::modifyDropItemNum(rows, text, 39, random, player, &money);
    };
    EXPECT_EQ(*grant("3001;0;2"), nlohmann::json::parse(R"({"id":3001,"rev":0,"count":2})"));
    grant("3001;0.5;1");
    EXPECT_EQ(rows.consumables.at("3001").Count(), 6);  // on the owned 3 (without the chance check)
    EXPECT_EQ(*grant("1000;0;25"), nlohmann::json::parse(R"({"id":1000,"rev":0,"count":25})"));
    EXPECT_EQ(money.Gold(), 1025);  // no VIP factor
    EXPECT_EQ(*grant("2001;0;3"), nlohmann::json::parse(R"({"count":3})"));  // a type of no grant
    EXPECT_FALSE(grant("9999;1;1"));
    EXPECT_FALSE(grant("0"));
    EXPECT_FALSE(grant("7002;0;1"));  // no material of that colour
    // 7001 has colour 2, and so do both materials, 5001 and 5002; the one with sub_type 1 is
    // given. 7002 above has colour 3, which neither material has, so it returns null.
    EXPECT_EQ((*grant("7001;0;2"))["id"], 5001);
    EXPECT_EQ(rows.materials.at("5001").Count(), 2);
    // The one LootItem row of package 7003 leads to 1002 with rev 1011, granted here although that
    // row's chance is 0. The 3 comes from the text, and a single weapon entry is buffered for it.
    EXPECT_EQ(*grant("7003;0;3"), nlohmann::json::parse(R"({"id":1002,"rev":1011,"count":3})"));
    EXPECT_EQ(rows.weapons.size(), 1u);
    // A text with a missing field or an unreadable chance throws, while an unknown prop or "0"
    // returns null, so a malformed text can't pass for no award.
    EXPECT_THROW(grant("3001;0.5"), std::exception);
    EXPECT_THROW(grant("3001;half;1", true), std::exception);

    // The draw is random, so twenty rounds test both ends of its range: chance 1 has to win each
    // time and chance 0 to lose each time.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(grant("1011;1;1", true));   // a draw is always below 1
        EXPECT_FALSE(grant("1011;0;1", true));  // and never below 0
    }
    // 29 is the ep the player has after SetUp. Each of the 20 granted rounds adds 1 and the
    // refused ones add nothing.
    EXPECT_EQ(player.ep(), 29 + 20);
}

}  // namespace
