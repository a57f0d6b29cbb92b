// Energy changes and the energy refill bought with diamonds.
#include <gtest/gtest.h>

#include "data/DataStore.h"
#include "data/LocalDataManager.h"
#include "services/AddAndSubEpService.h"
#include "services/EpBuyService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// Checks the energy arithmetic first as a pure function and then through the two services that
// write it to the player row. NewEnergy is called directly with plain numbers and needs no
// database. The fixture tests send string requests for player 39, take the success callback as the
// sign of acceptance, and read energy and money back from their tables.
TEST(EnergyServices, TheNewEnergyStaysWithinTheCeilingAndTheMaximum) {
    // A row reads as e + n with the expected result last: 25 + 10 is cut to 30, and 2 - 5 stops at
    // 0. The final row adds 1 to the largest 32-bit integer and still expects 30, so the sum must
    // not wrap round.
    struct Case {
        int e, n, c, m, energy;
    } cases[] = {
        {25, 3, 30, 30, 28}, {25, 5, 30, 30, 30}, {25, 10, 30, 30, 30}, {2, -5, 30, 30, 0},
        {40, 1, 30, 30, 30},  // above the ceiling after a reward
        {25, 10, 40, 30, 30},  // the maximum caps below a higher ceiling
        {2147483647, 1, 30, 30, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddAndSubEpService::NewEnergy(c.e, c.n, c.c, c.m), c.energy) << c.e << " + " << c.n;
}

// The 20 matches the price of a later refill, and the 30 matches the energy a refill leaves.
const char* kConfig_EnergyServices = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (21, 20), (27, 30);
)";

class EnergyServiceTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_EnergyServices, "UPDATE player SET ep = 3;");
    }
    void Diamonds(int n) {
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player_money set diamond=" + std::to_string(n)));
    }
    // Returns whether the purchase was accepted. IsFirst is left out entirely for a later
    // purchase, not sent as false.
    bool Buy(bool first) {
        Answer answer;
        ServiceRequest request{{"pid", "39"}};
        if (first) request["IsFirst"] = "True";
        EpBuyService::Instance().EpBuy(request, answer.Callback());
        return answer.called;
    }
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
    int Energy() { return Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39})->ep(); }
};

TEST_F(EnergyServiceTest, TheFirstRefillCostsFiveAndLaterOnesTheStaticPrice) {
    // 4 and 5 diamonds sit on either side of the first price; the refused try must leave energy at
    // its starting 3.
    Diamonds(4);
    EXPECT_FALSE(Buy(true));
    EXPECT_EQ(Energy(), 3);
    Diamonds(5);
    EXPECT_TRUE(Buy(true));
    EXPECT_EQ(Energy(), 30);
    EXPECT_EQ(Money(), "39|1000|0|0|0");
    float bought = 0;
    LocalDataManager::Instance().GetValue("IsFirstBuyEP", bought);
    EXPECT_EQ(bought, 1.0f);
    // Energy is already 30 here, and with 20 diamonds the refill is still sold.
    Diamonds(19);
    EXPECT_FALSE(Buy(false));
    Diamonds(20);
    EXPECT_TRUE(Buy(false));
    EXPECT_EQ(Money(), "39|1000|0|0|0");
}

TEST_F(EnergyServiceTest, AMissingPlayerOrMalformedAmountWritesNothing) {
    const ServiceRequest refused[] = {{{"pid", "40"}, {"num", "1"}}, {{"pid", "39"}, {"num", "x"}}, {{"pid", "39"}}};
    for (const ServiceRequest& request : refused) {
        Answer answer;
        AddAndSubEpService::Instance().AddAndSubEp(request, answer.Callback());
        EXPECT_FALSE(answer.called);
    }
    Answer answer;
    EpBuyService::Instance().EpBuy({{"pid", "40"}, {"IsFirst", "True"}}, answer.Callback());
    EXPECT_FALSE(answer.called);
    // This has to come before the accepted call below, which does write. There 3 - 5 would be
    // negative, and the energy stops at 0.
    EXPECT_TRUE(events_.empty());
    AddAndSubEpService::Instance().AddAndSubEp({{"pid", "39"}, {"num", "-5"}}, answer.Callback());
    EXPECT_EQ(Energy(), 0);
}

}  // namespace
