// The advert manager's limits and cool-downs, the gold of a rewarded view by chapter, the arming and
// the intervals of interstitials, and the remove-adverts purchase granted once per order.
#include <gtest/gtest.h>

#include "platform/AdvertFixture.h"
#include "store/PurchaseRoad.h"

namespace {

using adverttest::AdvertTest;
using engine::Host;
using engine::ProgramSettings;

// Both placements read one stored count, so after three views 11, with its limit of 3, is used up
// while 12 stays open until the fifth. The query before the table runs with nothing stored,
// because it also checks that asking alone creates the record with a count of zero.
TEST_F(AdvertTest, OneSharedCountMeetsEachPlacementsOwnLimit) {
    EXPECT_FALSE(ads.IsPlayVideo(12));  // no record 310 yet: it is made with zeros
    EXPECT_EQ(Views(), 0);
    struct Case {
        int count, placement;
        bool ready, playable;
    } cases[] = {
        {3, 11, true, false},   // viewnum 3
        {3, 12, true, true},    // viewnum 5
        {4, 12, true, true},
        {5, 12, true, false},
        {0, 13, true, false},   // viewnum 0: never
        {0, 12, false, false},  // no video loaded
        {0, 99, true, false},   // no row: never offered
    };
    // Each row writes its own count and ready flag before asking, so no row depends on the one
    // before it.
    for (const auto& c : cases) {
        SetViews(c.count);
        ProgramSettings::Set("ad_video_ready", c.ready ? 1 : 0);
        EXPECT_EQ(ads.IsPlayVideo(c.placement), c.playable) << c.count << " views, placement " << c.placement;
    }
    ProgramSettings::Set("ad_video_ready", 1);
    SetViews(3);
    EXPECT_TRUE(ads.IsHaveFreeStoreVideo());  // 11 is used up, 12 is not
    // The count does not move here. With 11 already at its limit, a cool-down on 12 is enough to
    // take away the last free store video, so a placement has to pass both its limit and its
    // cool-down.
    ads.TimeStartForOtherCD(12);
    EXPECT_FALSE(ads.IsHaveFreeStoreVideo());

    // Recording a view for 13, whose limit is 0, leaves the shared count at 3; the same call for
    // 12 raises it to 4.
    ads.RecordLimit(13);
    EXPECT_EQ(Views(), 3);
    ads.RecordLimit(12);
    EXPECT_EQ(Views(), 4);
}

TEST_F(AdvertTest, ACoolDownResumesAfterARestartAndOneThatEndedWhileClosedIsOver) {
    EXPECT_TRUE(ads.IsRefreshVideoAdvertisiment(6));
    ads.TimeStartForOtherCD(6);
    EXPECT_FALSE(ads.IsRefreshVideoAdvertisiment(6));
    // Record 906 holds the cool-down of placement 6: int1 is the moment it ends and int2 its
    // length. Started at 1700000000 for 300 s, it ends at 1700000300.
    const PlayerModuleStatus* stored = UserRoleManager::Instance().GetPlayerModuleStatus(906);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->int1, 1700000000 + 300);
    EXPECT_EQ(stored->int2, 300);

    struct Case {
        int64_t now;
        bool over;
    } restarts[] = {{1700000000 + 120, false}, {1700000000 + 900, true}};
    // Clearing both TimeManager containers drops the timers held in memory, so InitAdTime has to
    // bring the cool-down back without them. At +120 s it still has 180 s to run; at +900 s its
    // end passed 600 s ago, so the placement is free again.
    for (const auto& r : restarts) {
        TimeManager::Instance().UpdateTimelist.clear();  // the game closed
        TimeManager::Instance().UpdateTimeDict.clear();
        engine::DeviceClock::Set(r.now);
        ads.InitAdTime();
        Frames(2);
        EXPECT_EQ(ads.IsRefreshVideoAdvertisiment(6), r.over) << r.now;
    }
    // Two passes through the restart loop leave two load requests at the host.
    EXPECT_EQ(Host::CallCount("loadADInterstitialVideo"), 2);
}

TEST_F(AdvertTest, EnergyAndTutorialGateTheirOffers) {
    auto& role = *UserRoleManager::Instance().userRoleInfo;
    // One point left is enough to withhold the energy offer; it appears at exactly 0.
    role.srvData.ep = 1;
    EXPECT_FALSE(ads.IsEpVideoAdvertisiment());
    role.srvData.ep = 0;
    EXPECT_TRUE(ads.IsEpVideoAdvertisiment());

    // Phases 7 and 8 are the two sides of the boundary: the same placement is refused in the first
    // and offered in the second.
    GlobalMiscData::TutorialPhase(7);
    EXPECT_FALSE(ads.IsRandomVideoAdvertisement(9));  // trigger 1 would always pass
    GlobalMiscData::TutorialPhase(8);
    EXPECT_TRUE(ads.IsRandomVideoAdvertisement(9));
}

TEST_F(AdvertTest, ARowsGoldIsScaledToTheNewestChapter) {
    SetViews(0);
    // Each newer chapter pays half as much again: 100, then 100 * 1.5 = 150, then 150 * 1.5 = 225.
    for (auto [chapter, gold] : {std::pair{1, 100}, {2, 150}, {3, 225}}) {
        OpenChapters(chapter);
        ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), chapter);
        // The -1 means that the callback has not run yet. Zero could not serve, since 0 gems is
        // the expected result; RunUntil waits for paid to leave -1.
        int paid = -1, gems = -1;
        ads.PlayVideoAdvertisiment(AdvertisementType::TaskPageExcitation, [&](const AddMoney& money) {
            paid = money.Gold;
            gems = money.Gem;
        });
        ASSERT_TRUE(RunUntil([&] { return paid >= 0; })) << chapter;
        EXPECT_EQ(paid, gold);
        EXPECT_EQ(gems, 0);
    }
    // The count is set to 0 once, before the loop, so the three paid plays add up to 3.
    EXPECT_EQ(Views(), 3);
}

TEST_F(AdvertTest, InterstitialsAreArmedByRowTypeAndIntervalExceptTheFifthWin) {
    int shown = 0;
    // The handler counts the interstitials that reach the host, while IsInterstitialArmed tells
    // whether one is waiting. The two are checked apart because arming does not show anything yet.
    Host::SetHandler("showADInterstitial", [&](const std::vector<Host::Value>&) {
        ++shown;
        return Host::Value{};
    });
    ads.PlayAdvertisement(AdvertisementType::NotClickAd);
    EXPECT_FALSE(ads.IsInterstitialArmed());  // before stage 100105 nothing, not even the fifth win
    Win(100105);

    struct Case {
        const char* what;
        AdvertisementType placement;
        // intervalRunning starts timer 604 before the call, armedBefore says whether a
        // continuation is already waiting, and armedAfter is what must hold once the placement was
        // played.
        bool intervalRunning, armedBefore, armedAfter;
    } cases[] = {
        {"fifth win, row type 0, interval running", AdvertisementType::NotClickAd, true, false, true},
        {"type 1, interval running: the earlier stays", AdvertisementType::RewardPass, true, true, true},
        {"type 1, interval running: nothing new", AdvertisementType::RewardPass, true, false, false},
        {"type 1, interval over", AdvertisementType::RewardPass, false, false, true},
        {"not type 1: disarms", AdvertisementType::BlackPass, false, true, false},
        {"no row", AdvertisementType::BattleLose, false, true, true},
    };
    // Timers are cleared for every row; otherwise the interval of one row would still block arming
    // in the next.
    for (const auto& c : cases) {
        TimeManager::Instance().UpdateTimelist.clear();
        TimeManager::Instance().UpdateTimeDict.clear();
        if (c.intervalRunning) TimeManager::Instance().SetTimeUpdate(604, 60);
        // An empty continuation is enough to count as armed and a null one as not armed, so the
        // starting state can be set without playing an advert.
        ads.InsertAdvertisementCallBack = c.armedBefore ? AdvertisingManager::Continuation([] {}) : nullptr;
        ads.PlayAdvertisement(c.placement);
        EXPECT_EQ(ads.IsInterstitialArmed(), c.armedAfter) << c.what;
    }

    // Intervals started when an armed interstitial of row 3 shows: cd, then cd1, then none.
    struct Interval {
        // won110 and won120 add wins of stages 100110 and 100120 to the win of 100105 that every
        // row has; chapter is the number of chapters opened.
        bool won110, won120;
        int chapter, seconds;  // 0: no interval
    } intervals[] = {{false, false, 1, 60}, {true, false, 1, 30}, {true, true, 1, 30}, {true, true, 2, 0}};
    // The wins are cleared and built up again for each row. With only 100105 won the interval is
    // 60 s, winning 100110 as well makes it 30 s, 100120 alone changes nothing more, and only
    // 100120 together with chapter 2 ends the intervals.
    for (const auto& i : intervals) {
        StageManager::Instance().Clear();
        Win(100105);
        if (i.won110) Win(100110);
        if (i.won120) Win(100120);
        OpenChapters(i.chapter);
        TimeManager::Instance().UpdateTimelist.clear();
        TimeManager::Instance().UpdateTimeDict.clear();
        module_state::UpdateModule_State({{"pid", "39"}, {"type", "604"}}, [](const nlohmann::json&) {});
        ads.PlayAdvertisement(AdvertisementType::RewardPass);
        // The handler's total runs on over all rows, so each row compares with the value just
        // before its own show.
        const int before = shown;
        // Showing uses up the arming: one call gives one more interstitial at the host and leaves
        // nothing waiting.
        ads.ExcuteInsertAdvertisement();
        EXPECT_EQ(shown, before + 1);
        EXPECT_FALSE(ads.IsInterstitialArmed());
        // GetUpdateTime gives null when no timer 604 runs; that is read as 0, the value of the row
        // without an interval.
        auto t = TimeManager::Instance().GetUpdateTime(604);
        EXPECT_EQ(t ? t->GetOverTime() : 0, i.seconds) << i.won110 << i.won120 << i.chapter;
    }

    // Adverts removed: nothing is armed or shown, not even one armed before.
    ads.PlayAdvertisement(AdvertisementType::NotClickAd);
    // The flag is set after the arming, so the execute below meets an interstitial that was
    // already waiting, and the play after it tries to arm a new one.
    ads.IsInvalidate = true;
    const int before = shown;
    ads.ExcuteInsertAdvertisement();
    ads.PlayAdvertisement(AdvertisementType::NotClickAd);
    EXPECT_EQ(shown, before);
}

TEST_F(AdvertTest, ARemoveAdvertsOrderIsGrantedOnceAndOnlyWhenConfirmed) {
    PurchaseRoad::Instance().GrantPendingAtStart();
    ads.InitInsertInvalidate();
    EXPECT_FALSE(ads.IsInvalidate);
    // Reads the balance anew at each call, so the same lambda serves before, inside and after the
    // purchase callbacks.
    auto gems = [] { return UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond); };
    const int64_t before = gems();

    int bought = 0, failed = 0;
    // The refusal is tried first, while the device is still untouched: it must call only the
    // failure callback and leave no record 401, no flag and no gems behind.
    ProgramSettings::Set("purchase_result", "2");  // the store refuses
    ads.InvalidateInsertAdvertising("longshot.noads", [&] { ++bought; }, [&] { ++failed; });
    Frames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(ads.IsInvalidate);
    EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(401), nullptr);
    EXPECT_EQ(gems(), before);

    ProgramSettings::Set("purchase_result", "0");
    // The order of a grant is gems and record, then the buyer's callback, then the
    // acknowledgement. Inside the callback the balance is therefore already 300 higher while no
    // AcknowledgePurchase has been counted; afterwards exactly one has.
    ads.InvalidateInsertAdvertising("longshot.noads", [&] {
        ++bought;
        EXPECT_EQ(gems(), before + 300);  // both writes are done before the buyer hears of it
        EXPECT_EQ(Host::CallCount("AcknowledgePurchase"), 0);
    });
    Frames(2);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(ads.IsInvalidate);
    const PlayerModuleStatus* removed = UserRoleManager::Instance().GetPlayerModuleStatus(401);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->int1, 1);
    ASSERT_EQ(Host::CallCount("AcknowledgePurchase"), 1);

    // The store hands the same order back (a lost acknowledgement): nothing is granted again.
    std::string order;
    // The order id is known only from the acknowledgement, whose first argument it is. The count
    // of one was asserted above, so there is a single call to find.
    for (const auto& call : Host::Calls())
        if (call.method == "AcknowledgePurchase") order = call.arguments.at(0);
    // The callback text is product, result and order parted by bars, with 0 for success as in
    // purchase_result. The order id is the one already granted, so neither the callback nor the
    // gems may come a second time.
    Host::SendCallback(Host::kReceiver, "OnPurchaseResult", "longshot.noads|0|" + order);
    Frames(2);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(gems(), before + 300);
}

}  // namespace
