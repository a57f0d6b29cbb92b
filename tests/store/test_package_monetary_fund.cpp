// The funds: bought once through the purchase road with the flag in the same write as the money,
// claimed once a local day with one bit a day across records 1108 and 1109, and popped on the win
// of stage 100112 or after the set number of losses.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "store/OfferFixture.h"
#include "store/PackageMonetaryFund.h"
#include "store/PurchaseRoad.h"

namespace {

using offertest::OfferTest;
using Package::PackageMonetaryFund;

constexpr double kDay_PackageMonetaryFund = 86400;
// 2026-03-01 23:59:00 UTC.
constexpr double kLate = 1772409540;

class FundTest : public OfferTest {
protected:
    PackageMonetaryFund* Fund() { return Package<PackageMonetaryFund>(Package::E_Package::MonetaryFund); }
    bool Claim(bool gold) {
        bool result = false;
        if (gold)
            Fund()->GetGoldReward([&](bool ok) { result = ok; });
        else
            Fund()->GetDiamondReward([&](bool ok) { result = ok; });
        return result;
    }
    void Buy(bool gold, const std::string& order) {
        bool done = false;
        auto finished = [&](bool ok) { done = ok; };
        gold ? Fund()->BuyGoldFund(finished) : Fund()->BuyDiamondFund(finished);
        store->Answer(gold ? "fund.gold" : "fund.diamond", 0, order);
        ASSERT_TRUE(done);
    }
};

TEST_F(FundTest, APurchaseWritesTheMoneyAndTheFlagTogetherAndABoughtFundIsNotSoldAgain) {
    engine::DeviceClock::Set(kLate);
    Start({100101});
    Buy(true, "order-1");
    EXPECT_EQ(Money(), "39|11000|50|0|0");
    EXPECT_EQ(EventTables(), (std::vector<std::string>{"player_money", "player_module_status"}));
    EXPECT_EQ(Record(1108), std::vector<std::string>{"39|1108|1|" + std::to_string(static_cast<int>(kLate)) +
                                                     "|0|0|0|0"});
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-1"});

    bool result = true;
    Fund()->BuyGoldFund([&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(state->buys.size(), 1u);  // not asked for again
    // A second payment handed back by the store grants nothing and stays unacknowledged.
    store->Answer("fund.gold", 0, "order-2");
    EXPECT_EQ(Money(), "39|11000|50|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-1"});
}

TEST_F(FundTest, AFundWithoutItsPromotionRowPaysWhatItsProductRowHolds) {
    StartServices(std::string(offertest::kConfig) + "DELETE FROM promotion WHERE id = 22;", "");
    Load();
    Buy(false, "order-1");
    EXPECT_EQ(Money(), "39|1000|350|0|0");
    EXPECT_TRUE(Fund()->IsBuyDiamond());
    EXPECT_FALSE(Fund()->CanGetDiamReward());  // no days to claim without the row
}

TEST_F(FundTest, ARefusedWriteChangesNeitherMoneyNorRecord) {
    Start({100101});
    Refuse("player_module_status");
    bool done = true;
    Fund()->BuyDiamondFund([&](bool ok) { done = ok; });
    store->Answer("fund.diamond", 0, "order-3");
    EXPECT_FALSE(done);
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_FALSE(Fund()->IsBuyDiamond());
    EXPECT_TRUE(state->acknowledged.empty());
    Refuse("player_module_status", false);

    // A claim refused in the write: neither the diamonds nor the day's bit.
    Buy(false, "order-4");
    Refuse("player_money");
    EXPECT_FALSE(Claim(false));
    EXPECT_EQ(Money(), "39|1000|350|0|0");
    EXPECT_EQ(Record(1108).at(0), "39|1108|0|0|0|1|" + std::to_string(static_cast<int>(engine::DeviceClock::kDefaultStart)) + "|0");
    EXPECT_TRUE(Fund()->CanGetDiamReward());
}

TEST_F(FundTest, DaysTurnAtLocalMidnightAndEachDaysBitLandsInItsWord) {
    engine::DeviceClock::Set(kLate);
    Start({100101});
    Buy(true, "order-5");
    auto* fund = Fund();
    EXPECT_EQ(fund->GetGoldTodayIndex(), 0);
    EXPECT_TRUE(Claim(true));
    EXPECT_EQ(Money(), "39|13000|50|0|0");
    EXPECT_FALSE(Claim(true));  // once a day
    EXPECT_EQ(Money(), "39|13000|50|0|0");

    engine::DeviceClock::Jump(120);  // two minutes later it is day 1
    fund->RefreshSignInfo();
    EXPECT_EQ(fund->GetGoldTodayIndex(), 1);
    EXPECT_TRUE(Claim(true));
    EXPECT_EQ(fund->PMS->GoldBuyInfo(), 0b11);

    // Day 3 missed, day 4 claimed: day 3 stays open for good and only the days ahead remain.
    engine::DeviceClock::Jump(3 * kDay_PackageMonetaryFund);
    fund->RefreshSignInfo();
    EXPECT_EQ(fund->GetGoldTodayIndex(), 4);
    EXPECT_TRUE(Claim(true));
    EXPECT_FALSE(fund->IsGoldSignIn(3));
    EXPECT_TRUE(fund->IsGoldSignIn(4));
    EXPECT_EQ(fund->GetGoldRemainedDays(), 127 - 4 - 1);
    EXPECT_EQ(fund->GoldData[0] + fund->GoldData[1] + fund->GoldData[2], 2);

    // Day 31 is bit 0 of the first word of record 1109, never bit 31 of record 1108.
    engine::DeviceClock::Jump(27 * kDay_PackageMonetaryFund);
    fund->RefreshSignInfo();
    ASSERT_EQ(fund->GetGoldTodayIndex(), 31);
    EXPECT_TRUE(Claim(true));
    EXPECT_EQ(fund->PMS->GoldBuyInfo(), 0b10011);
    EXPECT_EQ(Record(1109), std::vector<std::string>{"39|1109|1|0|0|0|0|0"});

    // It is 00:01 of day 31: a zone one hour west puts the device back on day 30.
    engine::DeviceClock::SetZoneOffset(-3600);
    fund->RefreshSignInfo();
    EXPECT_EQ(fund->GetGoldTodayIndex(), 30);
}

TEST_F(FundTest, TheDiamondWordFollowsTheDiamondFundsOwnIndex) {
    engine::DeviceClock::Set(kLate);
    Start({100101});
    Buy(false, "order-6");
    engine::DeviceClock::Jump(40 * kDay_PackageMonetaryFund);
    Fund()->RefreshSignInfo();
    Buy(true, "order-7");  // the gold fund starts at day 0 now
    engine::DeviceClock::Jump(23 * kDay_PackageMonetaryFund);
    Fund()->RefreshSignInfo();
    ASSERT_EQ(Fund()->GetDiamondTodayIndex(), 63);
    ASSERT_EQ(Fund()->GetGoldTodayIndex(), 23);
    EXPECT_TRUE(Claim(false));
    EXPECT_TRUE(Claim(true));
    EXPECT_EQ(Record(1109), std::vector<std::string>{"39|1109|0|0|0|0|1|0"});
    EXPECT_EQ(Fund()->PMS->GoldBuyInfo(), 1 << 23);
}

using Mode = GlobalMiscData::GameMode;
struct PopCase {
    std::vector<int> won;
    Mode mode;
    std::string page;
    int losses;
    bool pops;
};

class FundPopTest : public FundTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(FundPopTest, TheFundPopsFromTheWinOf100112UntilTheNextStageAndOnceOnTheSetLoss) {
    const PopCase& c = GetParam();
    Start(c.won);
    GlobalMiscData::Instance()._gameMode = c.mode;
    auto* fund = Fund();
    for (int i = 0; i < c.losses; ++i) fund->LoseGame();
    engine::Trace::Capture(true);
    EXPECT_EQ(fund->OnPlace(Package::E_PushPlace::Page, Options{c.page}), c.pops);
    EXPECT_EQ(fund->isCD, c.pops);
    const auto& lines = engine::Trace::Captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("PackageMonetaryFundPopPage opened") != std::string::npos; }),
              c.pops ? 1 : 0);
    // A running cool-down holds back the next pop.
    if (c.pops) EXPECT_FALSE(fund->OnPlace(Package::E_PushPlace::Page, Options{c.page}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, FundPopTest,
    ::testing::Values(PopCase{{100101, 100102, 100103, 100112}, Mode::SinglePVE, "winPage(Clone)", 0, true},
                      PopCase{{100101, 100102, 100103, 100112, 100113}, Mode::SinglePVE, "winPage(Clone)", 0, false},
                      PopCase{{100101, 100102, 100103, 100112}, Mode::BlackList, "winPage(Clone)", 0, false},
                      PopCase{{100101, 100102}, Mode::SinglePVE, "winPage(Clone)", 0, false},  // not open yet
                      PopCase{{100101, 100102, 100103}, Mode::SinglePVE, "LosePage(Clone)", 2, true},  // 3rd loss
                      PopCase{{100101, 100102, 100103}, Mode::SinglePVE, "LosePage(Clone)", 1, false},
                      PopCase{{100101, 100102, 100103}, Mode::SinglePVE, "LosePage(Clone)", 3, false}));

}  // namespace
