// Online-time gifts over a small "OnlineReward" table and the sample player: the first login, the
// countdown and its reminder, no gift while it runs, taking a gift in one grant, the wrap to row 1,
// the chapter scaling, the icon, a countdown restored after a restart and a refused grant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "platform/AdmobAndroidSDK.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/OneSignalAndroidSDK.h"
#include "progression/UserRoleManager.h"
#include "progression/online/OnlineRewardManager.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::ServiceTest;

// The tests put the device clock here, and the stored countdown ends in the cases are written
// relative to it.
constexpr int64_t kT0 = 1777636800;  // 2026-05-01 12:00:00 UTC

// Row 1 gives diamonds too, row 2 gold only, row 3 is the last.
const char* kConfig_OnlineReward = R"(
CREATE TABLE StaticValue (id INTEGER PRIMARY KEY, value REAL);
INSERT INTO StaticValue VALUES (13, 1.2);
CREATE TABLE OnlineReward (id INTEGER PRIMARY KEY, onlinetime INTEGER, gold INTEGER, gem INTEGER, cd INTEGER);
INSERT INTO OnlineReward VALUES (1, 10, 50, 5, 10), (2, 600, 80, 0, 600), (3, 1200, 100, 0, 1200);
)";

// Builds one status row for player 39. int1 is 64-bit because it holds either a reward row (3) or
// the end of a countdown in seconds. The text ends with a line break, so two records can be joined
// and passed to Start together.
std::string Record_OnlineReward(int type, int64_t int1, int int2 = 0) {
    return "INSERT INTO player_module_status VALUES (39, " + std::to_string(type) + ", " + std::to_string(int1) +
           ", " + std::to_string(int2) + ", 0, 0, 0, 0);\n";
}

class OnlineRewardTest : public ServiceTest {
protected:
    // The player's SQL goes in with StartServices, before the role info and the module status are
    // loaded, so a stored row or countdown is already there when a test calls InitOnlineReward.
    // With no player text there is no online record, which is the first-login case.
    void Start(const std::string& player = "") {
        engine::Trace::Capture(true);
        StartServices(kConfig_OnlineReward, player);
        engine::DeviceClock::Set(kT0);
        auto& roles = UserRoleManager::Instance();
        // Gold() reads this role info, so it has to be filled from the player database before a
        // test compares balances.
        roles.userRoleInfo->Init(*UserRoleSrvData::CreateWithPlayerDB());
        roles.InitPlayerModuleStatus();
        auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
        sdk.MyOneSignalSDK = std::make_unique<OneSignalAndroidSDK>();
        sdk.MyAdmobSDK = std::make_unique<AdmobAndroidSDK>();  // the host has a video unless told
        sdk.MyAdmobSDK->InitializeSDK();
        engine::Host::Reset();
        // Sprite descriptions for the two icons the gifts use. The folder and names match the
        // "Textures/Item/..." paths that GetOnlineImage is checked against.
        for (const char* icon : {"icon_gem", "icon_gold"}) {
            const auto folder = std::filesystem::path(engine::Paths::PackageFolder()) / "Textures/Item";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / (std::string(icon) + ".sprite.json")) << R"({"width": 64, "height": 64})";
        }
    }
    void TearDown() override {
        // Tests script the host with an answer of 0 or a failing "Post"; the reset keeps that from
        // reaching the next test.
        engine::Host::Reset();
        ServiceTest::TearDown();
    }

    static OnlineRewardManager& Online() { return OnlineRewardManager::Instance(); }
    // Null when the player has no record of that type, so CurrentRow and CountdownEnd test the
    // pointer first.
    static const PlayerModuleStatus* Status(int type) {
        return UserRoleManager::Instance().GetPlayerModuleStatus(type);
    }
    // 0 means no record; the table's own ids start at 1, so the two can't be confused.
    static int CurrentRow() {
        const PlayerModuleStatus* record = Status(Constant::OnlineReward);
        return record ? record->int1 : 0;
    }
    // 0 stands both for a missing record and for one whose end was cleared. A check against 0
    // therefore says that nothing is counting down, not that the record is gone.
    static int64_t CountdownEnd() {
        const PlayerModuleStatus* record = Status(Constant::OnlineRewardTimeID);
        return record ? record->int1 : 0;
    }
    // The delays of the host's "Post" calls, each checked to be the online-gift reminder.
    static std::vector<std::string> Reminders() {
        std::vector<std::string> delays;
        for (const auto& call : engine::Host::Calls()) {
            if (call.method != "Post") continue;
            EXPECT_EQ(call.arguments.size(), 4u);
            // The EXPECT above reports a wrong count but lets the loop go on, so this stops the
            // indexing below from running past the end of a short call.
            if (call.arguments.size() != 4) continue;
            EXPECT_EQ(call.arguments[0], "en");
            EXPECT_EQ(call.arguments[1], Wexlo::Localization::GetText("Push004"));
            EXPECT_EQ(call.arguments[2], Wexlo::Localization::GetText("Push003"));
            delays.push_back(call.arguments[3]);
        }
        return delays;
    }
    // Counts captured lines that contain the fragment, not occurrences: a line holding it twice
    // adds 1. Counts run on through a test, so a later expected number includes what came before.
    static int Traced(const std::string& fragment) {
        int n = 0;
        for (const auto& line : engine::Trace::Captured()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    static int Gold() { return UserRoleManager::Instance().userRoleInfo->srvData.gold; }
    // One frame with the countdowns stepped, as the app root does.
    static void Step() {
        engine::Engine::Frame();
        TimeManager::Instance().Update();
    }
};

// Starts from a player without records and goes through one full cycle: row 1 is stored with a 10
// second countdown, the countdown runs out, the claim pays row 1, and row 2 begins with its 600
// seconds.
TEST_F(OnlineRewardTest, TheFirstLoginStoresRowOneAndTheGiftComesAfterItsCountdownInOneGrant) {
    Start();
    Online().InitOnlineReward();
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(Status(Constant::OnlineReward)->int2, 0);
    EXPECT_EQ(CountdownEnd(), kT0 + 10);
    EXPECT_FALSE(Online().ISReward());
    EXPECT_EQ(Reminders(), std::vector<std::string>{"10"});
    // A claim while the countdown runs (the button waits for its first tick) pays nothing.
    Online().GetReward();
    EXPECT_EQ(Traced("DGAddService.gAdd"), 0);
    EXPECT_EQ(CurrentRow(), 1);
    ASSERT_TRUE(Online().GetOnlineImage());
    EXPECT_EQ(Online().GetOnlineImage()->path(), "Textures/Item/icon_gem");  // gold and diamonds

    // Only the online countdown reaches the top bar's event, with its options as they came.
    std::vector<int> relayed;
    // The handler writes to the local vector by reference, so it has to be unregistered before the
    // test ends.
    EventDispatcher::OnEvent relay([&](bool, const MaybeOptions& o) {
        relayed.push_back(std::any_cast<int>((*o)[1]));
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("UI_Online_Time", relay);
    // Two events are sent, one with another id and one with the online countdown's. One entry of 7
    // shows that the first was dropped and that the second option came through unchanged.
    for (int id : {906, Constant::OnlineRewardTimeID})
        EventDispatcher::SendEvent("UI_Time_Show", Options{std::any(id), std::any(7), std::any(Online().GetOnlineUpdateTime())});
    EventDispatcher::UnRegEvent("UI_Online_Time", relay);
    EXPECT_EQ(relayed, std::vector<int>{7});

    // Stops at the first frame on which the gift is available. The bound of 1200 frames turns a
    // countdown that doesn't finish into a failed check instead of an endless loop.
    for (int i = 0; i < 20 * 60 && !Online().ISReward(); ++i) Step();
    // ISReward turns true as soon as the end has passed, while the countdown object is still held.
    // One more step removes it and clears the stored end, which the next checks need.
    Step();
    EXPECT_TRUE(Online().ISReward());
    EXPECT_FALSE(Online().GetOnlineUpdateTime());
    EXPECT_EQ(CountdownEnd(), 0);

    const int gold = Gold();
    // Drops the "10" reminder of the first countdown, so Reminders() below returns just the one
    // started by the claim.
    engine::Host::ClearCalls();
    // With no video to offer, the claim opens NewAchievementsPopPage; with one ready it opens
    // DailyLoginGetPop, as the failing-reminder test shows.
    engine::Host::SetAnswer("rewardVideoEnable", int32_t(0));
    Online().GetReward();
    EXPECT_EQ(Traced("DGAddService.gAdd"), 1);
    EXPECT_EQ(Traced("type=801}"), 1);  // only row 1's write: row 2 moved inside the grant
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(CurrentRow(), 2);
    // The cached record and the loaded configuration row must move together with the stored
    // record, or the next claim would pay the old row.
    EXPECT_EQ(Online().pms->int1, 2);
    EXPECT_EQ(Online().GetOnlineState()->OnlineR.id, 2);
    // Measured from the present clock and not from kT0, because the frames stepped above have
    // moved the time on.
    EXPECT_EQ(CountdownEnd(), engine::DeviceClock::UtcNowSeconds() + 600);
    EXPECT_EQ(Reminders(), std::vector<std::string>{"600"});
    EXPECT_EQ(Online().GetOnlineImage()->path(), "Textures/Item/icon_gold");  // gold only
    EXPECT_EQ(Traced("PopPage NewAchievementsPopPage"), 1);                   // no video is loaded
}

TEST_F(OnlineRewardTest, TheLastRowLeadsBackToRowOneWithItsGoldScaledByTheChapter) {
    Start(Record_OnlineReward(Constant::OnlineReward, 3));
    // Set directly, so the chapter exponent is known: 3 - 1 = 2, the factor is 1.2 x 1.2 = 1.44,
    // and row 3's 100 gold becomes 144.
    StageManager::Instance()._newestChapterIdUnLocked = 3;
    Online().InitOnlineReward();
    EXPECT_TRUE(Online().ISReward());  // no countdown stored: the gift is there at once
    EXPECT_TRUE(Reminders().empty());
    const int gold = Gold();
    Online().GetReward();
    EXPECT_EQ(Gold(), gold + 144);  // 100 x 1.2 ^ (3 - 1)
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(Reminders(), std::vector<std::string>{"10"});
}

struct RestartCase {
    const char* name;
    int64_t end;  // the stored end of countdown 602
    bool available;
};

class OnlineRestart : public OnlineRewardTest, public ::testing::WithParamInterface<RestartCase> {};

// Row 2 is stored with a countdown that ended 5 seconds ago or has 100 seconds left. Initialising
// must take the end as stored: the second case stays at kT0 + 100 and does not become kT0 + 600
// from the row's own time.
TEST_P(OnlineRestart, KeepsTheStoredEndWhetherItHasPassedOrNot) {
    const RestartCase& c = GetParam();
    Start(Record_OnlineReward(Constant::OnlineReward, 2) +
          Record_OnlineReward(Constant::OnlineRewardTimeID, c.end, 600));
    Online().InitOnlineReward();
    EXPECT_EQ(Online().GetOnlineState()->OnlineR.id, 2);
    // An expired countdown is still present here, since nothing has stepped it yet; the next line
    // dereferences it.
    ASSERT_TRUE(Online().GetOnlineUpdateTime());
    EXPECT_EQ(Online().GetOnlineUpdateTime()->CompleteTime, c.end);  // "onlinetime" changes nothing
    EXPECT_EQ(Online().ISReward(), c.available);
    // The first step settles it: the expired countdown is removed and its end cleared to 0, the
    // running one keeps its end.
    Step();
    EXPECT_EQ(Online().GetOnlineUpdateTime() == nullptr, c.available);
    EXPECT_EQ(CountdownEnd(), c.available ? 0 : c.end);
    EXPECT_TRUE(Reminders().empty());
}

INSTANTIATE_TEST_SUITE_P(Online, OnlineRestart,
                         ::testing::Values(RestartCase{"AfterTheEnd", kT0 - 5, true},
                                           RestartCase{"BeforeTheEnd", kT0 + 100, false}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(OnlineRewardTest, ARefusedGrantKeepsTheRowAndStartsNoCountdown) {
    Start(Record_OnlineReward(Constant::OnlineReward, 1));
    Online().InitOnlineReward();
    ASSERT_TRUE(Online().ISReward());
    // Without a money row the grant has nothing to add to and fails. This comes after
    // InitOnlineReward, so the gift is already available and the refusal comes from the grant
    // itself.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("DELETE FROM player_money"));
    Online().GetReward();
    EXPECT_NE(LastCode("DGAddService.gAdd"), 0);
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(Online().GetOnlineState()->OnlineR.id, 1);
    EXPECT_FALSE(Online().GetOnlineUpdateTime());
    EXPECT_EQ(CountdownEnd(), 0);
    EXPECT_TRUE(Reminders().empty());
    // Either result page would mean the claim went on after the refusal; the sum is 0 only if
    // neither opened.
    EXPECT_EQ(Traced("PopPage NewAchievementsPopPage") + Traced("PopPage DailyLoginGetPop"), 0);
}

TEST_F(OnlineRewardTest, AFailingReminderNeitherStopsTheClaimNorLosesTheGift) {
    Start(Record_OnlineReward(Constant::OnlineReward, 1));
    Online().InitOnlineReward();
    engine::Host::SetFailing("Post");
    const int gold = Gold();
    Online().GetReward();
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(CurrentRow(), 2);
    // No frame has run in this test, so the clock still stands at kT0 and the end is exact.
    EXPECT_EQ(CountdownEnd(), kT0 + 600);
    EXPECT_EQ(Traced("Post dropped"), 1);
    EXPECT_EQ(Traced("PopPage DailyLoginGetPop"), 1);  // the claim completed, with a video ready
}

}  // namespace
