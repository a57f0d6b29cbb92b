// The side modes' settlements: blacklist, raid, target range and contract, multi-kill and holiday.
#include <gtest/gtest.h>

#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "services/MultipleStageEndService.h"
#include "services/RewardEndService.h"
#include "services/ServiceFixture.h"
#include "services/SpecialActionEndService.h"
#include "services/StageEndCommon.h"
#include "services/StageSettlement.h"
#include "services/TargetRangeEndService.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// Main stage 100101 (chapter 1), blacklist 200105, target range 400101, contract 800101, a
// multi-kill stage and a holiday stage of chapter 1.
const char* kConfig_SideSettlements = R"(
CREATE TABLE StageLevel (id INTEGER, series_id INTEGER, gold_base INTEGER, exp INTEGER, level INTEGER,
  stage_no INTEGER, is_elite INTEGER, award1 TEXT, award2 TEXT, award3 TEXT, award4 TEXT, award5 TEXT, award6 TEXT,
  chapter_id INTEGER, cre_bace INTEGER);
INSERT INTO StageLevel VALUES (100101, 1, 200, 0, 1, 1, 0, '0', '0', '0', '0', '0', '0', 1, 0),
  (200105, 2, 300, 0, 1, 5, 0, '0', '0', '0', '0', '0', '0', 1, 0),
  (400101, 4, 100, 0, 1, 1, 0, '0', '0', '0', '0', '0', '0', 1, 0),
  (800101, 8, 40, 0, 1, 1, 0, '0', '0', '0', '0', '0', '0', 1, 0),
  (500101, 5, 80, 0, 1, 1, 0, '0', '0', '0', '0', '0', '0', 1, 0),
  (700101, 7, 50, 0, 1, 1, 0, '0', '0', '0', '0', '0', '0', 1, 2);
CREATE TABLE Chapter (id INTEGER, mod1 INTEGER, mod2 INTEGER);
INSERT INTO Chapter VALUES (1, 250, 100);
CREATE TABLE Clearing (id INTEGER, K1 REAL, K2 REAL, K3 REAL);
INSERT INTO Clearing VALUES (1, 1, 3, 0.0625);
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (7, 0.5), (13, 1), (39, 1.9);
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, color INTEGER);
INSERT INTO Props VALUES (3001, 3, 1, 1);
)";
// Each record exists before the first settlement, so a win updates a row. In the blacklist row the
// last two columns are win count and best score; in the multi-kill rows the third column rises by
// one with a win, and the 3 and 4 of stage 500101 must come through unchanged.
const char* kPlayer_SideSettlements = R"(
INSERT INTO player_gve_stage VALUES (39, 200105, 0, 0, 0);
INSERT INTO player_multiple_stage VALUES (39, 500101, 1, 3, 4), (39, 700101, 1, 0, 0);
)";

// Builds a report of text values. headShots goes into hs, kills and kill type 1 at once while the
// other nine types stay 0, so the kill gold to expect is KillGold(headShots, base); with the
// default of 0 the awards show the stage's price alone.
ServiceRequest Report_SideSettlements(int id, const std::string& win, const std::string& headShots = "0") {
    return {{"id", std::to_string(id)}, {"win", win},     {"result", "1=0|0|1"},      {"props", ""},
            {"score", "700"},           {"hs", headShots}, {"mk1", "0"},             {"kills", headShots},
            {"killAward", "1=" + headShots + ",2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0"},
            {"pid", "39"},              {"chestkill", "0"}, {"limbakill", "0"},       {"HoldBreath", "0"}};
}

using Mode = GlobalMiscData::GameMode;
using Service = std::function<void(const ServiceRequest&, const ServiceSuccess&, const ServiceFail&,
                                   const ServiceFail&)>;

class SideSettlementTest : public ServiceTest {
protected:
    // The base fixture comes first and the events are cleared last, so EventTables() holds what a
    // settlement sent and nothing from the loading before it.
    void SetUp() override {
        ServiceTest::SetUp();
        engine::DeviceClock::Set(1777636800);
        StartServices(kConfig_SideSettlements, servicetest::kWithoutSampleProps + kPlayer_SideSettlements);
        StageManager::Instance().InitStageResultData();
        StageManager::Instance().InitChapterDown();
        StageManager::Instance().ChangeCurrentChapter(1);
        AdvertisingManager::Instance().advertisementType = AdvertisementType::None;
        events_.clear();
    }
    // Game mode and tutorial phase live in process-wide state, not in the fixture; left as they
    // are, they would still hold in the next test.
    void TearDown() override {
        GlobalMiscData::Instance()._gameMode = Mode::NONE;
        GlobalMiscData::TutorialPhase(0);
        ServiceTest::TearDown();
    }
    // Settles and records the answer, and the advert armed when the reply arrived.
    void Settle(const Service& service, const ServiceRequest& report) {
        // Cleared so that an answer to the previous settlement can't pass for this one. armed is
        // not cleared: it is written on success, so it means something once answer.called is true.
        // Nothing here waits, so a service has to answer before stageEnd returns.
        answer = {}, failed.reset(), sysFailed.reset();
        service(
            report,
            [this](const nlohmann::json& data) {
                armed = AdvertisingManager::Instance().advertisementType;
                answer.Callback()(data);
            },
            [this](int code) { failed = code; }, [this](int code) { sysFailed = code; });
    }
    // Prices kills with the production function, so the tests pin the base a mode uses and not the
    // curve. Two headshots on 200 give log3(3) × 0.0625 × 200 = 12.5, rounded to the even 12.
    static int KillGold(int headShots, int base) {
        int gold = 0;
        StageEndCommon::CalculateKillAward({{"1", std::to_string(headShots)}}, gold, base);
        return gold;
    }
    Answer answer;
    std::optional<int> failed, sysFailed;
    AdvertisementType armed = AdvertisementType::None;
};

// The wrappers fetch the singleton when called, so initialising these constants at program start
// creates no service.
const Service kBlacklist = [](auto&&... a) { SpecialActionEndService::Instance().stageEnd(a...); };
const Service kRaid = [](auto&&... a) { RewardEndService::Instance().stageEnd(a...); };
const Service kTarget = [](auto&&... a) { TargetRangeEndService::Instance().stageEnd(a...); };
const Service kMultiple = [](auto&&... a) { MultipleStageEndService::Instance().stageEnd(a...); };

TEST_F(SideSettlementTest, ABlacklistRepeatPaysTheRateAndPricesItsKillsOnTheScaledBase) {
    Settle(kBlacklist, Report_SideSettlements(200105, "1"));
    ASSERT_TRUE(answer.called);
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":300}])"));
    EXPECT_EQ(Rows<T_PlayerGveStage>("player_gve_stage"), std::vector<std::string>{"39|200105|0|1|700"});

    ServiceRequest again = Report_SideSettlements(200105, "1", "3");
    again["score"] = "500";  // the best score stays
    Settle(kBlacklist, again);
    // The repeat rate 0.5 turns 300 into 150, and the kills are priced on that: log3(4) × 0.0625 ×
    // 150 = 11.8, so 12 and 162 in all. On the full 300 they would bring 24.
    EXPECT_EQ(answer.data["awards"][0]["count"], 150 + KillGold(3, 150));
    EXPECT_EQ(Rows<T_PlayerGveStage>("player_gve_stage"), std::vector<std::string>{"39|200105|0|2|700"});
}

// Shared by every side mode: a loss pays its kill gold on the stage's unscaled base and syncs only
// the money row; an outcome other than 0/1 and an abandoned settlement answer `sysFail`.
TEST_F(SideSettlementTest, EveryModeSettlesALossAndAnswersEachFailureOnce) {
    struct ModeCase {
        const char* name;
        Service service;
        Mode mode;
        int stage;
        int lossBase;  // gold base a lost stage's kills are priced on
    };
    // A contract is priced on the stage in this setting, not on the id in the report, as the last
    // step of the test shows.
    engine::Settings::SetInt("CurStageLevel", 800101);
    // Raid stage 300101 has no StageLevel row and target range 400101 has a gold_base of 100, yet
    // both are priced at 200, the base of main stage 100101. The other three use their own base.
    const ModeCase modes[] = {
        {"blacklist", kBlacklist, Mode::BlackList, 200105, 300},
        {"raid (priced on the newest main stage)", kRaid, Mode::RewardMode, 300101, 200},
        {"target range", kTarget, Mode::TargetRange, 400101, 200},
        {"contract", kTarget, Mode::GVE, 800101, 40},
        {"multi-kill", kMultiple, Mode::MultipleHit, 500101, 80},
    };
    for (const ModeCase& m : modes) {
        SCOPED_TRACE(m.name);
        GlobalMiscData::Instance()._gameMode = m.mode;
        events_.clear();
        AdvertisingManager::Instance().advertisementType = AdvertisementType::None;
        Settle(m.service, Report_SideSettlements(m.stage, "0", "2"));
        ASSERT_TRUE(answer.called);
        // By hand, 300 gives 18.75 and so 19, 200 gives 12, 40 gives 2.5 and so 2, 80 gives 5. A
        // loss lists the sum under id 1000, where a win in these modes uses 900001.
        const int gold = KillGold(2, m.lossBase);
        EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":1000,"count":)" + std::to_string(gold) + "}]"));
        EXPECT_EQ(answer.data["killAwards"].size(), 1u);
        EXPECT_EQ(EventTables(), std::vector<std::string>{"player_money"});
        EXPECT_EQ(armed, AdvertisementType::None);  // no advert on a loss

        Settle(m.service, Report_SideSettlements(m.stage, "3"));
        EXPECT_FALSE(answer.called);
        EXPECT_EQ(sysFailed, StageSettlement::UnknownOutcome);

        // Tutorial phase 7 spares none of these modes the prop check.
        GlobalMiscData::TutorialPhase(7);
        // The player owns 3 of prop 3001, so a use of 4 is refused with 702 through `fail`. The
        // phase goes back to 0 below so that the next mode starts without it.
        ServiceRequest props = Report_SideSettlements(m.stage, "1");
        props["props"] = "3001=4|4";
        Settle(m.service, props);
        EXPECT_EQ(failed, 702);
        EXPECT_FALSE(answer.called);
        GlobalMiscData::TutorialPhase(0);
    }
    // A contract whose stage row is gone cannot be priced.
    GlobalMiscData::Instance()._gameMode = Mode::GVE;
    engine::Settings::SetInt("CurStageLevel", 899999);
    Settle(kTarget, Report_SideSettlements(800101, "1"));
    EXPECT_EQ(sysFailed, StageSettlement::SettlementAbandoned);
    EXPECT_FALSE(answer.called);
}

TEST_F(SideSettlementTest, ARaidWinPaysTheChaptersGoldAndCountsTheRaidTask) {
    ASSERT_TRUE(StageManager::Instance().CurrentChapter());
    GlobalMiscData::Instance()._gameMode = Mode::RewardMode;
    const auto records = Rows<T_PlayerStageLevel>("player_stage_level");
    Settle(kRaid, Report_SideSettlements(300101, "1"));
    ASSERT_TRUE(answer.called) << (sysFailed ? *sysFailed : 0) << " " << (failed ? *failed : 0);
    // 250 is mod1 of chapter 1. The main stage's 200, on which a lost raid prices its kills, plays
    // no part here, and the main stage records stay as they were.
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":250}])"));
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"), records);
}

TEST_F(SideSettlementTest, TheTargetRangeFactorTruncatesAndAContractPaysDiamondsByEntrance) {
    GlobalMiscData::Instance()._gameMode = Mode::TargetRange;
    Settle(kTarget, Report_SideSettlements(400101, "1"));  // priced on 100101: 200 × trunc(1.9)
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":200}])"));

    GlobalMiscData::Instance()._gameMode = Mode::GVE;
    engine::Settings::SetInt("CurStageLevel", 800101);
    struct Entrance {
        const char* page;
        const char* key;
        const char* contract;
        int diamonds;
    };
    // The last number of the contract text is its diamonds. The lobby pays half, 7 / 2 = 3 with
    // the remainder dropped, and the survival page all 7. A negative number pays nothing and takes
    // nothing away.
    const Entrance entrances[] = {
        {"ContractLobbyPage", "CurGVELevelData", "1,2,3,4,5,7", 3},         // half of 7
        {"SurvivalModePage", "SurvivalModePageCurGVELevelData", "1,2,3,4,5,7", 7},
        {"SurvivalModePage", "SurvivalModePageCurGVELevelData", "1,2,3,4,5,-4", 0},
        {"ContractLobbyPage", "CurGVELevelData", "1,2,x", 0},  // unreadable: settled without diamonds
    };
    for (const Entrance& e : entrances) {
        SCOPED_TRACE(std::string(e.page) + " " + e.contract);
        StageManager::Instance().GVEEntranceName = e.page;
        engine::Settings::SetString(e.key, e.contract);
        // Read anew in each pass, as the diamonds of earlier passes stay in the row.
        const int64_t before = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                                                {std::string("player_id"), 39})
                                   ->Diamond();
        Settle(kTarget, Report_SideSettlements(800101, "1"));
        ASSERT_TRUE(answer.called);
        // The gold stays at 40 through all four wins: a contract has no reduced rate for a repeat,
        // unlike the blacklist stage.
        EXPECT_EQ(answer.data["awards"][0]["count"], 40);
        EXPECT_EQ(Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39})
                      ->Diamond(),
                  before + e.diamonds);
    }
}

TEST_F(SideSettlementTest, AZeroTargetRangeTotalIsStillListed) {
    GlobalMiscData::Instance()._gameMode = Mode::GVE;
    ASSERT_TRUE(Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39}));
    engine::Settings::SetInt("CurStageLevel", 800101);
    StageManager::Instance().GVEEntranceName = "SurvivalModePage";
    engine::Settings::SetString("SurvivalModePageCurGVELevelData", "1,2,3,4,5,0");
    // Changes the loaded config row in place, which works because the settlement reads the same
    // object. With base 0, no kills and 0 diamonds there is nothing to pay, and the award must
    // still be listed.
    const_cast<Wexlo::StageLevel*>(Wexlo::DAO<Wexlo::StageLevel>::GetById(800101))->gold_base = 0;
    Settle(kTarget, Report_SideSettlements(800101, "1"));
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":0}])"));
}

TEST_F(SideSettlementTest, AHolidayWinListsTheTotalAsChallengeGoldButAddsOnlyTheStagesBase) {
    auto money = [] {
        return *Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
    };
    const T_PlayerMoney before = money();
    Settle(kMultiple, Report_SideSettlements(700101, "1", "2"));
    ASSERT_TRUE(answer.called);
    // Two headshots on 100 give 6.25, rounded to 6, so 106 is listed. Gold stays as it was and
    // challenge gold grows by 50: the listed sum and the added one are different numbers.
    EXPECT_EQ(answer.data["awards"][0], nlohmann::json({{"id", 900003}, {"count", 100 + KillGold(2, 100)}}));
    EXPECT_EQ(money().Gold(), before.Gold());
    EXPECT_EQ(money().Clg_gold(), before.Clg_gold() + 50);  // the stage's base, not the total
    EXPECT_EQ(Rows<T_PlayerMultipleStage>("player_multiple_stage"),
              (std::vector<std::string>{"39|500101|1|3|4", "39|700101|2|0|0"}));

    Settle(kMultiple, Report_SideSettlements(500101, "1"));  // a plain multi-kill stage pays battle gold
    // The 100 equals mod2 of the chapter, not the stage's own 80, on which a lost battle prices
    // its kills.
    EXPECT_EQ(answer.data["awards"], nlohmann::json::parse(R"([{"id":900001,"count":100}])"));
    EXPECT_EQ(Rows<T_PlayerMultipleStage>("player_multiple_stage")[0], "39|500101|2|3|4");
}

TEST(ContractBookkeeping, AWonLobbyContractKeepsItAndCountsTheDayDown) {
    StageManager::Instance().GVEEntranceName = "ContractLobbyPage";
    engine::Settings::SetString("CurGVELevelData", "1,2,3,4,5,6");
    // Each pair is the count before and after one won contract. The result is never 0: 1 - 1 would
    // give it, but -1 is stored, and a 0 also turns into -1. Values already below 0 stay, so -5
    // isn't pulled up to -1.
    const std::pair<int, int> counts[] = {{3, 2}, {2, 1}, {1, -1}, {0, -1}, {-1, -1}, {-5, -5}};
    for (const auto& [left, after] : counts) {
        engine::Settings::SetInt("GVEofDaily", left);
        PVELevelManager::ContractWonBookkeeping(800101);
        EXPECT_EQ(engine::Settings::GetInt("GVEofDaily"), after) << left;
    }
    EXPECT_EQ(engine::Settings::GetString("GVELobby"), "1,2,3,4,5,6");
    engine::Settings::SetInt("GVEofDaily", 3);
    // Two calls that must not count: a stage that is no contract, then a contract entered from
    // another page. One check covers both, since either would bring the 3 down.
    PVELevelManager::ContractWonBookkeeping(400101);  // no contract stage
    StageManager::Instance().GVEEntranceName = "SurvivalModePage";
    PVELevelManager::ContractWonBookkeeping(800101);
    EXPECT_EQ(engine::Settings::GetInt("GVEofDaily"), 3);
    StageManager::Instance().GVEEntranceName.clear();
}

}  // namespace
