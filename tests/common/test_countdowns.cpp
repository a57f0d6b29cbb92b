// Persistent countdowns: kept in the module-status record of their id, rebuilt after a restart,
// counted on real frame time and announced on the bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TimeManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DBManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "progression/UserRoleManager.h"

namespace {

// The single player has id 39, the same id SignIn gives the role, so the status records belong to
// that player.
const char* kPlayer = R"(
CREATE TABLE player (id INTEGER PRIMARY KEY, uid INTEGER, gid INTEGER, ot INTEGER, name TEXT, skin INTEGER,
  hat INTEGER, mask INTEGER, level INTEGER, exp INTEGER, ep INTEGER, ep_update INTEGER, vip INTEGER,
  diamond_acc INTEGER, create_time INTEGER, status INTEGER, token TEXT, blocked INTEGER, last_login INTEGER);
INSERT INTO player (id, name) VALUES (39, 'Player');
CREATE TABLE player_module_status (player_id INTEGER, type INTEGER, int1 INTEGER, int2 INTEGER, int3 INTEGER,
  int4 INTEGER, int5 INTEGER, int6 INTEGER, PRIMARY KEY (player_id, type));
)";
// Names the same key and columns as the player_module_status table above; the two have to be
// changed together.
const char* kSchema = R"({"data": [{"tbl": "player_module_status", "pk": ["player_id", "type"],
  "cols": {"player_id": 1, "type": 1, "int1": 1, "int2": 1, "int3": 1, "int4": 1, "int5": 1, "int6": 1}}]})";
// The device clock is set to this moment for each test, so stored end times can be checked as
// exact sums such as kStart + 3.
constexpr int32_t kStart = 1777636800;  // 2026-05-01 12:00:00 UTC

// What the bus carried: a "UI_Time_Show" as (id, seconds left), a removal as (-1, -1).
struct Ear {
    std::vector<std::pair<int, int>> heard;
    std::shared_ptr<UpdateTime> lastShown;
    // Reads the options by position: id, seconds left, then the countdown object. any_cast throws
    // if the sender puts another type in a slot.
    MaybeOptions OnShow(bool, const MaybeOptions& o) {
        heard.emplace_back(std::any_cast<int>((*o)[0]), std::any_cast<int>((*o)[1]));
        lastShown = std::any_cast<std::shared_ptr<UpdateTime>>((*o)[2]);
        return std::nullopt;
    }
    MaybeOptions OnRemove(bool, const MaybeOptions& o) {
        EXPECT_TRUE(o && o->empty());
        heard.emplace_back(-1, -1);
        return std::nullopt;
    }
};

class CountdownTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Start("CREATE TABLE conf (id INTEGER);", kPlayer);
        ASSERT_TRUE(DataStore::Instance().InitPlayerTablesFromText(kSchema));
        DataStore::Instance()._initialized = true;
        engine::DeviceClock::Set(kStart);
        engine::Time::setFrameStep(1.0f / 60);
        SignIn();
        auto& timers = TimeManager::Instance();
        // The manager is a singleton, so countdowns left by an earlier test are dropped from both
        // the list and the dictionary.
        timers.UpdateTimelist.clear();
        timers.UpdateTimeDict.clear();
        EventDispatcher::RegEvent("UI_Time_Show", engine::Handler::Of(&ear, &Ear::OnShow));
        EventDispatcher::RegEvent("UI_Time_Complete_Remove", engine::Handler::Of(&ear, &Ear::OnRemove));
    }
    void TearDown() override {
        // The handlers point at this fixture's own member, so they must leave the bus before it is
        // destroyed.
        EventDispatcher::UnRegEvent("UI_Time_Show", engine::Handler::Of(&ear, &Ear::OnShow));
        EventDispatcher::UnRegEvent("UI_Time_Complete_Remove", engine::Handler::Of(&ear, &Ear::OnRemove));
        // One test lengthens the frame step; this puts it back for whatever runs next.
        engine::Time::setFrameStep(1.0f / 60);
        UserRoleManager::Instance().userRoleInfo.reset();
        DataTest::TearDown();
    }
    // The role and its module-status records, as the user-data build loads them.
    static void SignIn() {
        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo = std::make_shared<UserRoleInfo>();
        // The id is set before the status records are loaded, so they are loaded for a role that
        // is already known.
        roles.userRoleInfo->srvData.id = 39;
        roles.InitPlayerModuleStatus();
    }
    // One frame of the countdowns, as the app root's onUpdate runs it.
    static void Tick(int frames = 1) {
        // Calls the manager directly without an engine frame, so each call adds one frame step: 60
        // calls make about a second.
        for (int i = 0; i < frames; ++i) TimeManager::Instance().Update();
    }
    // Reads the stored row back from the database as text: player, type, then int1 to int6, or
    // "none" if there is no row.
    static std::string Row(int type) {
        auto row = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
            "player_module_status", {std::string("player_id"), 39, std::string("type"), type});
        return row ? row->ToString() : "none";
    }
    Ear ear;
};

TEST_F(CountdownTest, ACountdownSurvivesARestartThroughItsRecord) {
    {
        // A separate object, not the singleton, so when it goes out of scope only the stored
        // record can carry the countdown over.
        TimeManager firstRun;  // the run that started it, gone with its memory
        firstRun.SetTimeUpdate(605, 3);
        ASSERT_NE(firstRun.GetUpdateTime(605), nullptr);
    }
    // int1 holds the end time and int2 the length in seconds.
    EXPECT_EQ(Row(605), "39|605|" + std::to_string(kStart + 3) + "|3|0|0|0|0");

    // Restart: the databases reopen and the records are read again.
    DBManager::Instance().OnDestroy();
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone());
    // Drops the records held in memory, so SignIn has to take them from the reopened database.
    UserRoleManager::Instance()._playerModuleStatus.clear();
    SignIn();
    auto& timers = TimeManager::Instance();
    timers.InitTime();  // nothing stored for 601: nothing to resume
    EXPECT_EQ(timers.GetUpdateTime(601), nullptr);
    timers.InitTime(605, 3);
    auto countdown = timers.GetUpdateTime(605);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->timeState, TimeState::Update);
    // The device clock has not moved since the start, so all 3 seconds remain.
    EXPECT_EQ(countdown->GetOverTime(), 3);

    int frames = 0;
    while (timers.GetUpdateTime(605) && frames < 1000) Tick(), ++frames;
    // Each counted second is shown once, zero is shown a second time, and then the removal
    // follows.
    const std::vector<std::pair<int, int>> expected = {{605, 2}, {605, 1}, {605, 0}, {605, 0}, {-1, -1}};
    EXPECT_EQ(ear.heard, expected);
    EXPECT_EQ(ear.lastShown, countdown);
    // A second takes just over 60 frames, as the frame that ticks adds no time, so three seconds
    // end a little after frame 180.
    EXPECT_GT(frames, 180);  // whole seconds of 60 frames, each a frame longer than a second
    EXPECT_LT(frames, 190);
    // Finishing sets the end time and length back to 0 but keeps the row.
    EXPECT_EQ(Row(605), "39|605|0|0|0|0|0|0");
    EXPECT_TRUE(timers.UpdateTimelist.empty());
}

TEST_F(CountdownTest, AnEndAlreadyPassedCompletesOnTheNextFrameWithoutShowing) {
    auto& timers = TimeManager::Instance();
    // Stores a countdown of 30 seconds whose end lies 10 seconds in the past.
    timers.SetTime(604, kStart - 10, 30);
    timers.SetTimeUpdate(604, 30);
    ASSERT_NE(timers.GetUpdateTime(604), nullptr);
    // The state is already Complete, but the bus stays silent until the next update, which sends
    // only the removal and clears the record.
    EXPECT_EQ(timers.GetUpdateTime(604)->timeState, TimeState::Complete);
    EXPECT_TRUE(ear.heard.empty());
    Tick();
    EXPECT_EQ(ear.heard, (std::vector<std::pair<int, int>>{{-1, -1}}));
    EXPECT_EQ(timers.GetUpdateTime(604), nullptr);
    EXPECT_EQ(Row(604), "39|604|0|0|0|0|0|0");
}

TEST_F(CountdownTest, ARunningCountdownIsLeftAloneAndResetRebasesIt) {
    auto& timers = TimeManager::Instance();
    timers.SetTimeUpdate(606, 900);
    auto countdown = timers.GetUpdateTime(606);
    engine::DeviceClock::Jump(100);
    // If this call were obeyed, the end would become kStart + 160; the checks below want the old
    // end of kStart + 900 and the same object.
    timers.SetTimeUpdate(606, 60);  // running: no new end, no new object
    EXPECT_EQ(timers.GetUpdateTime(606), countdown);
    EXPECT_EQ(countdown->CompleteTime, kStart + 900);
    EXPECT_EQ(timers.UpdateTimelist.size(), 1u);
    // The seconds left are counted by updates and not read from the clock, so the jump of 100 does
    // not show yet.
    EXPECT_EQ(countdown->GetOverTime(), 900);
    timers.ResetTime();  // back from the background: the time away counts
    // ResetTime works from the stored end and the device clock: 900 - 100 = 800.
    EXPECT_EQ(countdown->GetOverTime(), 800);
}

TEST_F(CountdownTest, ACountedSecondWaitsForTheFrameAfterTheAccumulatorPassesOne) {
    engine::Time::setFrameStep(0.4f);
    auto& timers = TimeManager::Instance();
    timers.SetTimeUpdate(603, 180);
    auto countdown = timers.GetUpdateTime(603);
    // The third update takes the accumulator past one second, to 1.2, and still announces nothing.
    for (float expected : {0.4f, 0.8f, 1.2f}) {
        Tick();
        EXPECT_NEAR(countdown->time, expected, 1e-5);
        EXPECT_TRUE(ear.heard.empty());
    }
    Tick();  // ticks, adds nothing
    // The accumulator goes back to 0 and not to 0.2, so what ran over the second is dropped.
    EXPECT_FLOAT_EQ(countdown->time, 0);
    EXPECT_EQ(ear.heard, (std::vector<std::pair<int, int>>{{603, 179}}));
}

}  // namespace
