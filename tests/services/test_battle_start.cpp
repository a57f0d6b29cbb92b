// The battle start services: the energy each charge mode takes, the mode's result row and the
// wait indicator around a request.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "services/BattleStartCore.h"
#include "services/MultipleStageStartService.h"
#include "services/RewardStartService.h"
#include "services/ServiceFixture.h"
#include "services/SpecialActionStartService.h"
#include "services/StageStartService.h"
#include "services/TargetRangeStartService.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// Runs stage starts through five singleton services for sample player 39 on a fixed clock, then
// reads energy and progress rows back from the database. A request is a string map with id, pid
// and an optional mode; an accepted start calls the success callback, while a refused one skips it
// and shows a popup. The table events recorded by the base fixture tell which rows were sent and
// in what order. BattleStartCore also remembers the energy just taken until TakeLastCharge
// collects it, which the charge table does after each start.
constexpr int32_t kMay1_BattleStart = 1777636800;  // 2026-05-01 12:00 UTC, day 121

using StartCall = std::function<void(const ServiceRequest&, const ServiceSuccess&)>;

class BattleStartTest : public ServiceTest {
protected:
    // The clock is set before the services start, so day 121 is what they see from the beginning.
    // The configuration is one empty table, hence the charges checked below do not come from
    // configuration rows.
    void SetUp() override {
        ServiceTest::SetUp();
        std::filesystem::copy(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content" / "ABPath",
                              std::filesystem::path(package_) / "ABPath", std::filesystem::copy_options::recursive);
        engine::DeviceClock::Set(kMay1_BattleStart);
        StartServices("CREATE TABLE conf (id INTEGER);");
    }
    // Reads the row again on each call, so it sees what a service has just written. The result is
    // dereferenced unchecked, so player 39 has to exist.
    int Energy() { return Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39})->ep(); }
    // The update has no WHERE clause and sets the energy of every player row. A failed ASSERT
    // leaves only this helper, not the calling test.
    void SetEnergy(int ep) {
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player set ep=" + std::to_string(ep)));
    }
};

TEST_F(BattleStartTest, AMainStartTakesOneEnergyAndWritesTheStageRowFirst) {
    engine::Trace::Capture(true);
    Answer answer;
    StageStartService::Instance().stageStart({{"id", "100101"}, {"pid", "39"}, {"mode", "0"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_TRUE(answer.data.is_null());
    EXPECT_EQ(Energy(), 29);
    // The 121 in the new row is the day of the year from the fixed clock.
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"),
              std::vector<std::string>{"39|100101|0||0|0|121|0|0"});
    // The order is part of the check: the stage row goes out before the player row that carries
    // the reduced energy. These two events are also the "sync 2 rows" of the trace line.
    EXPECT_EQ(EventTables(), (std::vector<std::string>{"player_stage_level", "player"}));
    bool traced = false;
    for (const auto& line : engine::Trace::Captured())
        traced |= line.find("service  StageStartService.stageStart {id=100101, mode=0, pid=39} -> ec=0, sync 2 rows") !=
                  std::string::npos;
    EXPECT_TRUE(traced);
    // The scene change that follows hides the wait indicator, not the service.
    EXPECT_TRUE(HudManager::Instance().WaitViewIsShow());
}

TEST_F(BattleStartTest, TheChargeFollowsTheServiceAndItsMode) {
    // The inner lambda stores a member function pointer, so stageStart and stageStartAD share one
    // wrapper. It fills the last two parameters with nullptr and gives the services one common
    // call shape for the table.
    auto main = [](auto op) -> StartCall {
        return [op](const ServiceRequest& r, const ServiceSuccess& s) { (StageStartService::Instance().*op)(r, s, nullptr, nullptr); };
    };
    auto black = [](auto op) -> StartCall {
        return [op](const ServiceRequest& r, const ServiceSuccess& s) { (SpecialActionStartService::Instance().*op)(r, s, nullptr, nullptr); };
    };
    auto reward = [](auto op) -> StartCall {
        return [op](const ServiceRequest& r, const ServiceSuccess& s) { (RewardStartService::Instance().*op)(r, s, nullptr, nullptr); };
    };
    auto multiple = [](auto op) -> StartCall {
        return [op](const ServiceRequest& r, const ServiceSuccess& s) { (MultipleStageStartService::Instance().*op)(r, s, nullptr, nullptr); };
    };
    const StartCall range = [](const ServiceRequest& r, const ServiceSuccess& s) {
        TargetRangeStartService::Instance().stageStart(r, s);
    };
    struct ChargeCase {
        const char* name;
        StartCall start;
        const char* stage;
        const char* mode;  // nullptr: not sent
        int before, after;
    };
    // The same mode costs differently by service: mode 2 takes 2 from a main start (30 to 28) but
    // nothing from reward, multiple or target range. Multiple takes 2 for mode 0, so 2 falls to 0.
    // Blacklist takes 2 even when sent mode 0. The advert restarts here take nothing.
    const ChargeCase cases[] = {
        {"main, no mode", main(&StageStartService::stageStart), "100102", nullptr, 30, 29},
        {"main, mode 2", main(&StageStartService::stageStart), "100102", "2", 30, 28},
        {"the first tutorial stage is free", main(&StageStartService::stageStart), "100001", "0", 30, 30},
        {"too little energy takes nothing", main(&StageStartService::stageStart), "100102", "2", 1, 1},
        {"the last unit of energy", main(&StageStartService::stageStart), "100102", "0", 1, 0},
        {"main advert restart", main(&StageStartService::stageStartAD), "100102", "6", 30, 30},
        {"blacklist, whatever the mode", black(&SpecialActionStartService::stageStart), "200101", "0", 30, 28},
        {"blacklist advert restart", black(&SpecialActionStartService::stageStartAD), "200101", "2", 30, 30},
        {"reward, mode 1", reward(&RewardStartService::stageStart), "300101", "1", 30, 29},
        {"reward, mode 2", reward(&RewardStartService::stageStart), "300101", "2", 30, 30},
        {"reward advert restart", reward(&RewardStartService::stageStartAD), "300101", "1", 30, 30},
        {"multiple, mode 1", multiple(&MultipleStageStartService::stageStart), "500101", "1", 30, 29},
        {"multiple, mode 0", multiple(&MultipleStageStartService::stageStart), "500101", "0", 2, 0},
        {"multiple, mode 2", multiple(&MultipleStageStartService::stageStart), "500101", "2", 30, 30},
        {"multiple advert restart", multiple(&MultipleStageStartService::stageStartAD), "500101", "0", 30, 30},
        {"target range, no mode", range, "400101", nullptr, 30, 29},
        {"target range, mode 2", range, "400101", "2", 30, 30},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Energy is put back for each case, so no result depends on the one before. The progress
        // rows are not cleared and carry over through the loop.
        SetEnergy(c.before);
        ServiceRequest request{{"id", c.stage}, {"pid", "39"}};
        if (c.mode) request["mode"] = c.mode;
        Answer answer;
        c.start(request, answer.Callback());
        // This holds for the case with too little energy as well: with 1 unit and a price of 2 the
        // start still answers success, and the energy stays at 1.
        EXPECT_TRUE(answer.called);
        EXPECT_EQ(Energy(), c.after);
        // What a stage that never loads gives back: what was taken, once.
        EXPECT_EQ(BattleStartCore::TakeLastCharge(), c.before - c.after);
        EXPECT_EQ(BattleStartCore::TakeLastCharge(), 0);
    }
    // Two blacklist starts and four multiple starts ran above, yet one row exists for each stage,
    // so a repeated start does not add another.
    EXPECT_EQ(Rows<T_PlayerGveStage>("player_gve_stage"), std::vector<std::string>{"39|200101|121|0|0"});
    EXPECT_EQ(Rows<T_PlayerMultipleStage>("player_multiple_stage"), std::vector<std::string>{"39|500101|1|0|0"});
}

TEST_F(BattleStartTest, ARepeatedStartSendsTheStageRowUnchanged) {
    // The 40 sits in the column where a fresh row gets the day, 121. Finding it unchanged
    // afterwards shows that a repeated start does not stamp the day again or reset earlier
    // results.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(
        "insert into player_stage_level values (39, 100101, 1, '{\"1\":1}', 2, 900, 40, 3, 0)"));
    StageStartService::Instance().stageStart({{"id", "100101"}, {"pid", "39"}}, nullptr);
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level"),
              std::vector<std::string>{"39|100101|1|{\"1\":1}|2|900|40|3|0"});
}

TEST_F(BattleStartTest, RewardStartsAreCountedUpToFour) {
    RewardStartService::Instance().stageStart({{"id", "300101"}, {"pid", "39"}}, nullptr);
    EXPECT_EQ(EventTables(), std::vector<std::string>{"player"});  // no record: no module-status row
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(
        "insert into player_module_status values (39, 2, 2, 7, 0, 0, 0, 0)"));
    // Three starts from a count of 2 go 2, 3, 4, 4: the last one is there to reach the limit and
    // show that it holds.
    for (int i = 0; i < 3; ++i) RewardStartService::Instance().stageStart({{"id", "300101"}, {"pid", "39"}}, nullptr);
    EXPECT_EQ(Rows<T_PlayerMouduleStatus>("player_module_status"),
              (std::vector<std::string>{"39|2|4|7|0|0|0|0", "39|300|19|0|0|0|0|0"}));  // 300: the sample tutorial
}

TEST_F(BattleStartTest, ARefusedStartClosesItsWaitIndicatorAndChangesNothing) {
    // Requests and codes pair up by index. A missing pid, an empty id and a mode that is not a
    // number answer 10000; a player without a row answers 2.
    const ServiceRequest refused[] = {
        {{"id", "100101"}},
        {{"id", ""}, {"pid", "39"}},
        {{"id", "100101"}, {"pid", "39"}, {"mode", "one"}},
        {{"id", "100101"}, {"pid", "40"}},
    };
    const char* codes[] = {"10000", "10000", "10000", "2"};
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        Answer answer;
        StageStartService::Instance().stageStart(refused[i], answer.Callback());
        EXPECT_FALSE(answer.called);
        // An accepted start leaves the indicator up for the scene change to hide. After a refusal
        // no such change follows, so the service has to hide it itself.
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText(codes[i]));
    }
    // Checked once after the loop, so it covers the four refusals together: one that took energy
    // or sent a row would show here.
    EXPECT_EQ(Energy(), 30);
    EXPECT_TRUE(events_.empty());
}

}  // namespace
