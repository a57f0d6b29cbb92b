// The time-limited package: locked until the stage after its promotion's stage is unlocked, an
// offer for the newest chapter on the next win (with the guide once), a countdown in chapter 1
// only that runs to its end, and a purchase that disables it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "store/OfferFixture.h"
#include "store/PackageTimeLimit.h"
#include "store/PurchaseRoad.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using offertest::OfferTest;
using Package::PackageTimeLimit;

class TimeLimitTest : public OfferTest {
protected:
    PackageTimeLimit* Limited() { return Package<PackageTimeLimit>(Package::E_Package::TimeLimit); }
    // A won stage as stage play reports it: the result row first, then the bus event.
    void Win(int stage) {
        EventDispatcher::SendEvent("player_stage_level",
                                   Options{std::any(std::string("player_stage_level")), std::any(0),
                                           std::any(Wexlo::RowMap{{"player_id", int64_t{39}},
                                                                  {"stage_level_id", int64_t{stage}},
                                                                  {"status", int64_t{1}},
                                                                  {"times", int64_t{1}},
                                                                  {"score", int64_t{0}},
                                                                  {"day", int64_t{1}},
                                                                  {"reset", int64_t{1}},
                                                                  {"stars", std::string("")}})});
        EventDispatcher::SendEvent(UIEventKeyDef::Data_Game_Success, Options{});
    }
    int Now() const { return static_cast<int>(engine::DeviceClock::UtcNowSeconds()); }
};

TEST_F(TimeLimitTest, TheGateLocksFirstThenTheNextWinOffersWithTheGuideOnce) {
    Start({});  // 100101 is the highest unlocked stage: the gate is closed
    EXPECT_FALSE(Limited()->IsEnable());
    EXPECT_TRUE(Record(1001).empty());
    Win(100101);  // unlocks 100102 = level + 1: the offer and the guide
    EXPECT_TRUE(Limited()->IsEnable());
    EXPECT_TRUE(Limited()->IsCountDown());
    EXPECT_EQ(Record(1001), std::vector<std::string>{"39|1001|1|" + std::to_string(Now() + 100) + "|2|0|0|0"});
    EXPECT_TRUE(Limited()->PopPackageGuide());
    EXPECT_FALSE(Limited()->PopPackageGuide());  // once
    Win(100102);
    EXPECT_FALSE(Limited()->PopPackageGuide());  // a later win never arms it again
}

TEST_F(TimeLimitTest, AStartWithTheGateOpenAndNoRecordOnlyLocks) {
    Start({100101, 100102});
    ASSERT_EQ(Record(1001).size(), 1u);
    EXPECT_EQ(Record(1001).at(0).substr(0, 13), "39|1001|1|0|1");
    EXPECT_FALSE(Limited()->IsEnable());
    Win(100103);
    EXPECT_TRUE(Limited()->IsEnable());
    EXPECT_FALSE(Limited()->PopPackageGuide());  // 100104 is not level + 1
}

TEST_F(TimeLimitTest, TheCountdownTicksNeverBelowZeroAndRunsToItsEndAfterAPurchase) {
    Start({});
    std::vector<int> ticks;
    EventDispatcher::OnEvent heard([&](bool, const MaybeOptions& o) {
        ticks.push_back(std::any_cast<int>((*o)[0]));
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(UIEventKeyDef::Data_Package_TimeLimit_TimeUpdate, heard);
    Win(100101);
    engine::Engine::RunSeconds(1);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 100);

    // Bought mid-countdown: disabled at once, the routine keeps ticking to its own end.
    bool answer = true;
    Limited()->Buy([&](bool ok) { answer = ok; }, std::nullopt);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(Limited()->IsEnable());
    EXPECT_FALSE(Limited()->IsCountDown());
    EXPECT_EQ(Record(1001).at(0).substr(Record(1001).at(0).size() - 8), "|3|1|0|0");
    const size_t before = ticks.size();
    engine::Engine::RunSeconds(101);
    EXPECT_GT(ticks.size(), before + 800);  // a tick every 0.1 s or a frame more
    EXPECT_EQ(ticks.back(), 0);
    EXPECT_GE(*std::min_element(ticks.begin(), ticks.end()), 0);
    const size_t ended = ticks.size();
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(ticks.size(), ended);
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_Package_TimeLimit_TimeUpdate, heard);
}

TEST_F(TimeLimitTest, AStartPastTheEndKeepsTheOfferWithoutACountdown) {
    const int end = static_cast<int>(engine::DeviceClock::kDefaultStart) - 5;
    Start({100101}, "INSERT INTO player_module_status (player_id, type, int1, int2, int3) VALUES (39, 1001, 1, " +
                        std::to_string(end) + ", 2);");
    EXPECT_TRUE(Limited()->IsEnable());
    EXPECT_FALSE(Limited()->IsCountDown());
}

TEST_F(TimeLimitTest, AStartBeforeTheEndCountsDownAgainInChapterOne) {
    const int end = static_cast<int>(engine::DeviceClock::kDefaultStart) + 60;
    Start({100101}, "INSERT INTO player_module_status (player_id, type, int1, int2, int3) VALUES (39, 1001, 1, " +
                        std::to_string(end) + ", 2);");
    EXPECT_TRUE(Limited()->IsCountDown());
}

TEST_F(TimeLimitTest, ANewerChapterOffersAfreshWithoutACountdownEvenAfterAPurchase) {
    // Bought in chapter 1; the blacklist win of 200105 opens chapter 2.
    Start({100101, 100102},
          "INSERT INTO player_module_status (player_id, type, int1, int2, int3, int4) VALUES (39, 1001, 1, 0, 3, 1);"
          "INSERT INTO player_gve_stage (player_id, stage_id, count) VALUES (39, 200105, 1);");
    EXPECT_TRUE(Limited()->IsEnable());
    EXPECT_FALSE(Limited()->IsCountDown());
    EXPECT_EQ(Record(1001), std::vector<std::string>{"39|1001|2|" + std::to_string(Now() + 100) + "|2|1|0|0"});
}

TEST_F(TimeLimitTest, TheWeaponBecomingOwnedWithdrawsTheOffer) {
    Start({100101, 100102},
          "INSERT INTO player_module_status (player_id, type, int1, int2, int3) VALUES (39, 1001, 1, 0, 2);"
          "INSERT INTO player_weapon (id, player_id, weapon_id, star, level, rev_id) VALUES (1002, 39, 1002, 1, 1, 1);");
    EXPECT_FALSE(Limited()->IsEnable());  // owned: never enabled
    int changed = 0;
    EventDispatcher::OnEvent heard([&](bool, const MaybeOptions&) {
        ++changed;
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(UIEventKeyDef::Data_Package_TimeLimit_StateChange, heard);
    EventDispatcher::SendEvent(UIEventKeyDef::Data_Weapon_Unlock_Change, Options{});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Record(1001).at(0).substr(0, 15), "39|1001|1|0|5|0");
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_Package_TimeLimit_StateChange, heard);
}

}  // namespace
