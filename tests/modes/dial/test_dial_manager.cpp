/*
 * Exercises the dial's draw rules through the manager alone, with no page on screen. A draw takes
 * two calls: TryDraw checks the spins and the money and leaves the draw pending, then IssueReward
 * settles it for the place it is given. The tests therefore read money and record between the two
 * calls as well as after them. RefreshDialInfo writes the spins left and the time of the next free
 * spin, and InitDialInfo sets the manager up for a record type. The last two tests cover the
 * weighted pick and the gold scaling.
 */
#include <gtest/gtest.h>

#include "battle/stage/StageManager.h"
#include "data/StaticValueManager.h"
#include "modes/dial/DialFixture.h"
#include "data/rows/ProgressRows.h"

namespace dialtest {
namespace {

constexpr int PropPlace = 3;  // 2 of item 200001

TEST_F(DialTest, AFreeSpinIsGrantedWithoutChargeAndTheNextIsChargedAtItsGrant) {
    Open();
    if (!Ready()) return;
    // A next-free time of 0 is long past, so the first spin costs nothing.
    Dials().RefreshDialInfo(3, 0);
    Dials().InitDialInfo(1, DialManager::RecordType);
    SetMoney(PriceType::Clg_Gold, 25);

    ASSERT_TRUE(Dials().TryDraw(nullptr, nullptr));
    // TryDraw already moves the free spin a day on, while the count stays at 3 until the grant
    // lowers it.
    EXPECT_EQ(Record(), std::pair(3, Start + Day));
    Dials().IssueReward(PropPlace);
    EXPECT_EQ(Record(), std::pair(2, Start + Day));
    EXPECT_EQ(Money(PriceType::Clg_Gold), 25);
    EXPECT_TRUE(Opened("NewAchievementsPopPage"));

    // The free spin is not due again: this one is paid, but only once its grant lands.
    ASSERT_TRUE(Dials().TryDraw(nullptr, nullptr));
    EXPECT_EQ(Money(PriceType::Clg_Gold), 25);
    Dials().IssueReward(PropPlace);
    // The grant takes the price of 10 from 25 and one spin from 2. A paid spin leaves the free
    // spin's time alone.
    EXPECT_EQ(Money(PriceType::Clg_Gold), 15);
    EXPECT_EQ(Record(), std::pair(1, Start + Day));
    EXPECT_EQ(Dials().GetCdInfo(), Day);
}

TEST_F(DialTest, NoRecordGivesTheDailySpinsANewDayRefillsThemAndASpentDayRefusesAtOnce) {
    Open();
    if (!Ready()) return;
    SetMoney(PriceType::Clg_Gold, 100);
    Dials().InitDialInfo(1, 100099);  // a type without a record
    EXPECT_EQ(Dials().GetRemainedTimesToday(), 3);
    EXPECT_TRUE(Dials().JudgeCanDraw());

    Dials().InitDialInfo(1, DialManager::RecordType);
    Dials().RefreshDialInfo(0, Start + 7);
    // The refill puts the count back to 3 and keeps the next-free time.
    Dials().RefillDay();
    EXPECT_EQ(Record(), std::pair(3, Start + 7));

    // No spins left on the same day. The 100 coins rule out money as the reason for the refusal,
    // and only the first callback may run.
    Dials().RefreshDialInfo(0, Start + Day);
    Dials().InitDialInfo(1, DialManager::RecordType);
    int runOut = 0;
    EXPECT_FALSE(Dials().JudgeCanDraw());
    EXPECT_FALSE(Dials().TryDraw([&] { ++runOut; }, nullptr));
    EXPECT_EQ(runOut, 1);
    EXPECT_EQ(Money(PriceType::Clg_Gold), 100);
}

TEST_F(DialTest, MoneyShortOpensTheLackMoneyPopUpOnlyForGoldAndDiamonds) {
    Open();
    if (!Ready()) return;
    Dials().RefreshDialInfo(3, Start + Day);  // the free spin is not due
    Dials().InitDialInfo(1, DialManager::RecordType);
    struct Case {
        PriceType type;
        bool popUp;
    };
    for (Case c : {Case{PriceType::Clg_Gold, false}, Case{PriceType::Gold, true}, Case{PriceType::Diamond, true}}) {
        RecordingPop::Opened().clear();
        SetMoney(c.type, 5);
        // The price is set by hand so that the same 5 is short of 10 in each currency.
        Dials().price = Currency(c.type, 10);
        int notice = 0;
        EXPECT_FALSE(Dials().JudgeCanDraw());
        EXPECT_FALSE(Dials().TryDraw(nullptr, [&] { ++notice; }));
        EXPECT_EQ(Opened("StorePopupLackMoney"), c.popUp) << static_cast<int>(c.type);
        EXPECT_EQ(notice, c.popUp ? 0 : 1);
        EXPECT_EQ(Money(c.type), 5);
    }
}

TEST_F(DialTest, AGivenUpOrSlotlessSpinChargesNothing) {
    Open();
    if (!Ready()) return;
    SetMoney(PriceType::Clg_Gold, 50);
    Dials().RefreshDialInfo(3, Start + Day);
    Dials().InitDialInfo(1, DialManager::RecordType);
    // The first pass cancels and then issues a real place, which must do nothing as no draw is
    // pending. The second passes -1, the value PickPlace returns when it finds no slot.
    for (bool quit : {true, false}) {
        ASSERT_TRUE(Dials().TryDraw(nullptr, nullptr));
        if (quit) Dials().CancelDraw();
        Dials().IssueReward(quit ? PropPlace : -1);
        EXPECT_EQ(Money(PriceType::Clg_Gold), 50) << quit;
        EXPECT_EQ(Record(), std::pair(3, Start + Day)) << quit;
        EXPECT_FALSE(Dials().IsDrawPending());
    }
    // A given-up free spin is due again.
    Dials().RefreshDialInfo(3, 0);
    Dials().InitDialInfo(1, DialManager::RecordType);
    ASSERT_TRUE(Dials().TryDraw(nullptr, nullptr));
    Dials().CancelDraw();
    EXPECT_EQ(Record(), std::pair(3, 0));
}

TEST_F(DialTest, TheDrawWalksTheWeightsAndNeverTakesAnOwnedWeapon) {
    Open();
    if (!Ready()) return;
    auto slot = [](int place, int goods, float weight) {
        Wexlo::LuckCicleData row;
        row.place = place;
        row.goodsid = goods;
        row.weight = weight;
        return Dial(row);
    };
    Dials().dialList = {slot(1, 900001, 1), slot(2, 900002, 3)};
    struct Case {
        float r;
        int place;
    };
    // The weights add up to 4, so r is scaled by 4: 0.2499 gives 0.9996, inside the first slot's
    // 1, while 0.25 gives exactly 1 and belongs to the second.
    for (Case c : {Case{0, 1}, {0.2499f, 1}, {0.25f, 2}, {0.9999f, 2}})
        EXPECT_EQ(Dials().PickPlace(false, c.r), c.place) << c.r;

    // With the weapon owned its weight of 5 drops out and place 2 takes the whole range. Not
    // owned, 0.1 of the total 6 is 0.6, which falls on the weapon.
    Dials().dialList = {slot(1, 1002, 5), slot(2, 900001, 1)};
    ASSERT_TRUE(Dials().dialList[0].isWeapon());
    for (float r : {0.0f, 0.5f, 0.9999f}) EXPECT_EQ(Dials().PickPlace(true, r), 2) << r;
    EXPECT_EQ(Dials().PickPlace(false, 0.1f), 1);
    Dials().dialList = {slot(1, 1002, 5)};
    EXPECT_EQ(Dials().PickPlace(true, 0.5f), -1);  // nothing left to draw
}

TEST_F(DialTest, GoldGrowsWithTheNewestChapter) {
    Open();
    if (!Ready()) return;
    // Chapter 2 opens with blacklist stage 100105 (the sample has two chapters).
    auto& stages = StageManager::Instance();
    if (!stages.BlackList) stages.BlackList.emplace();
    for (int req : {100105}) {
        T_PlayerGveStage won;
        won.Stage_id(req);
        won.Count(1);
        stages.BlackList->push_back(won);
    }
    ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), 2);
    // Chapter 2 applies the factor once: 1500 * 1.5 = 2250. Diamonds stay at the row's own number.
    StaticValueManager::Instance().StaticValueDict[static_cast<int>(StaticType::BaseAmplitudePower)] = 1.5f;
    Wexlo::LuckCicleData row;
    row.goodsid = Dial::GoldId;
    row.num = 1500;
    EXPECT_EQ(Dial(row).GetNum(), 2250);
    row.goodsid = Dial::DiamondId;
    EXPECT_EQ(Dial(row).GetNum(), 1500);
}

}  // namespace
}  // namespace dialtest
