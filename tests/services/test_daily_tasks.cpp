// The daily task service: progress by type, the day's rows, the award and the kill targets.
#include <gtest/gtest.h>

#include "data/LocalDataManager.h"
#include "engine/device/DeviceClock.h"
#include "services/DailyTaskService.h"
#include "services/ServiceFixture.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// Drives the daily task rows of sample player 39 from open to done to taken. Progress calls pass a
// task type and an amount, GetDailyAward pays a done task and marks it taken, and
// InitDailyTaskService resets the rows for the day. Kills take another path: GetTaskInfo loads the
// kill targets into memory, CheckDailyTask counts there, and UpdateTargetDailyTaskService writes
// the result, so the three are called in that order. Tests compare whole rows as text, whose last
// three fields are progress, the double mark and the status.
constexpr int32_t kMay1_DailyTasks = 1777636800;  // 2026-05-01 12:00 UTC, day 121

// param2 is the target, and progress_type selects how amounts combine: task 1 (0) keeps the best
// single amount against 20, task 2 (1) adds them up towards 30. Task 4 counts kills of tag 7, its
// param1, towards 2.
const char* kConfig_DailyTasks = R"(
CREATE TABLE DailyTask (id INTEGER, type INTEGER, param1 INTEGER, param2 INTEGER, progress_type INTEGER,
  item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER,
  item2_rev_id INTEGER, item3_id INTEGER, item3_num INTEGER, item3_rev_id INTEGER);
INSERT INTO DailyTask VALUES
  (1, 33, 0, 20, 0, 900001, 100, 0, 900002, 5, 0, 0, 0, 0),
  (2, 42, 0, 30, 1, 900001, 100, 0, 0, 0, 0, 0, 0, 0),
  (3, 42, 0, 30, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, 35, 7, 2, 1, 3001, 1, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (900001, 0), (900002, 0), (3001, 3);
)";
// Status 1 is open, 2 done and 3 taken. Task 1 carries param3 = 1, the mark that doubles its
// award. Columns left out of this insert show up as 1 in the row texts.
const char* kPlayer_DailyTasks = R"(
INSERT INTO player_daily_task (player_id, task_id, param1, param2, param3, status) VALUES
  (39, 1, 0, 12, 1, 1), (39, 2, 0, 25, 0, 1), (39, 3, 0, 40, 0, 3), (39, 4, 7, 0, 0, 1);
)";

class DailyTaskTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::DeviceClock::Set(kMay1_DailyTasks);
        StartServices(kConfig_DailyTasks, kPlayer_DailyTasks);
    }
    // Rows come sorted by player and task id, so index i holds task i + 1.
    std::vector<std::string> Tasks() { return Rows<T_PlayerDailyTask>("player_daily_task"); }
    DailyTaskService& tasks = DailyTaskService::Instance();
};

TEST_F(DailyTaskTest, ProgressIsTheBestAmountOrTheSumByTheTaskType) {
    Answer answer;
    tasks.UpdateDailyTaskService(33, 8, answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_EQ(events_.size(), 4u);  // every row is written, changed or not
    tasks.UpdateDailyTaskService(42, 10, nullptr);
    // Task 1 stays at 12 because 8 is not better, while task 2 goes from 25 to 35, passes its
    // target of 30 and becomes done.
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"39|1|1|1|1|0|12|1|1", "39|2|1|1|1|0|35|0|2",
                                                 "39|3|1|1|1|0|40|0|3", "39|4|1|1|1|7|0|0|1"}));
    tasks.UpdateDailyTaskService(33, 25, nullptr);
    tasks.UpdateDailyTaskService(42, 1, nullptr);
    EXPECT_EQ(Tasks()[0], "39|1|1|1|1|0|25|1|2");
    EXPECT_EQ(Tasks()[1], "39|2|1|1|1|0|36|0|2");  // done stays done
    EXPECT_EQ(Tasks()[2], "39|3|1|1|1|0|40|0|3");  // taken stays taken, its progress never moves
}

TEST_F(DailyTaskTest, TheAwardOfADoneTaskIsPaidOnceAndDoubledWhenDrawn) {
    // An amount of exactly 20 meets the target of 20, so reaching it is enough to be done.
    tasks.UpdateDailyTaskService(33, 20, nullptr);
    // Drops the events of the progress update, leaving just those of the award for the order check
    // below.
    events_.clear();
    Answer answer;
    tasks.GetDailyAward({{"TaskId", "1"}, {"pid", "39"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    // The double mark applies to both items: 1000 + 2 * 100 = 1200 gold and 50 + 2 * 5 = 60
    // diamonds.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1200|60|0|0"});
    EXPECT_EQ(EventTables(), (std::vector<std::string>{"player_money", "player_daily_task"}));
    EXPECT_EQ(Tasks()[0], "39|1|1|1|1|0|20|1|3");

    struct Refusal {
        ServiceRequest request;
        const char* code;
    };
    // In order: already taken, still open at 25 of 30, no such task, no such player, and a request
    // without a pid.
    const Refusal refusals[] = {
        {{{"TaskId", "1"}, {"pid", "39"}}, "1003"},
        {{{"TaskId", "2"}, {"pid", "39"}}, "1004"},
        {{{"TaskId", "9"}, {"pid", "39"}}, "1001"},
        {{{"TaskId", "1"}, {"pid", "40"}}, "2"},
        {{{"TaskId", "1"}}, "10000"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.code);
        Answer refused;
        tasks.GetDailyAward(r.request, refused.Callback());
        EXPECT_FALSE(refused.called);
        EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText(r.code));
    }
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1200|60|0|0"});
}

TEST_F(DailyTaskTest, TheDaysRowsKeepTheDrawOfTheDayByPosition) {
    tasks.InitDailyTaskService(nullptr);
    int drawnOn = 0;
    LocalDataManager::Instance().GetValue("TaskcellDay", drawnOn);
    EXPECT_EQ(drawnOn, 121);
    int doubled = 0;
    // The reset covers finished rows too: task 3 was taken with a progress of 40 and is open at 0
    // again. param3 is 0 or 1, so its sum counts the doubled tasks.
    for (const auto& row : Wexlo::DAO<T_PlayerDailyTask>::GetInfosWithSqlPrepare("select * from player_daily_task", {})) {
        EXPECT_EQ(row.Status(), 1);
        EXPECT_EQ(row.Param2(), 0);
        doubled += row.Param3();
    }
    EXPECT_LE(doubled, 2);  // two positions of ten drawn; four tasks here

    // The same device day draws nothing: task i + 1's mark goes to the row at position i.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(
        "update player_daily_task set param3 = case task_id when 2 then 1 else 0 end"));
    tasks.InitDailyTaskService(nullptr);
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"39|1|1|1|1|0|0|0|1", "39|2|1|1|1|0|0|1|1",
                                                 "39|3|1|1|1|0|0|0|1", "39|4|1|1|1|7|0|0|1"}));
}

TEST_F(DailyTaskTest, KillTargetsCountDuringTheBattleAndAreWrittenAtItsEnd) {
    Answer none;
    tasks.UpdateTargetDailyTaskService(none.Callback());
    EXPECT_FALSE(none.called);  // nothing kept yet: no reply
    // Of the four tasks only task 4 has the kill type 35, hence the single entry.
    tasks.GetTaskInfo();
    ASSERT_EQ(tasks.KillTargetPlayer_DailyTask.size(), 1u);
    tasks.CheckDailyTask(3, 35);  // another tag counts nothing
    tasks.CheckDailyTask(7, 35);
    EXPECT_EQ(Tasks()[3], "39|4|1|1|1|7|0|0|1");  // counted in memory only
    tasks.CheckDailyTask(7, 35);
    tasks.CheckDailyTask(7, 35);
    Answer written;
    tasks.UpdateTargetDailyTaskService(written.Callback());
    EXPECT_TRUE(written.called);
    // Three kills of tag 7 were counted against a target of 2: the progress keeps the surplus, and
    // the status becomes done.
    EXPECT_EQ(Tasks()[3], "39|4|1|1|1|7|3|0|2");

    // Completing after an advert: only open rows of a known task.
    tasks.CompleteDailyTaskForHandle(2, nullptr);
    // Completing by hand lifts the progress from 25 to the target of 30 as well as setting the
    // status.
    EXPECT_EQ(Tasks()[1], "39|2|1|1|1|0|30|0|2");
    Answer unknown;
    tasks.CompleteDailyTaskForHandle(9, unknown.Callback());
    EXPECT_FALSE(unknown.called);
}

}  // namespace
