// The gold pig: filling from won stages once stage 100108 is won, its pop-up states after a win,
// and the payout that only a confirmed, new purchase of the pig's product makes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DBManager.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/ServiceFixture.h"
#include "store/ATMManager.h"
#include "store/PurchaseRoad.h"
#include "support/FakeStore.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::ServiceTest;

// Chapter 1 caps the pig at 100 diamonds on level 1 and 200 on level 2; each stage drops 30 into
// a level-1 pig and 45 into a level-2 one.
const char* kConfig_AtmManager = R"(
CREATE TABLE Chapter (id INTEGER, atm_gem_max1 INTEGER, atm_gem_max2 INTEGER, atm_gem_max3 INTEGER,
  atm_gem_max4 INTEGER, atm_gem_max5 INTEGER);
INSERT INTO Chapter VALUES (1, 100, 200, 300, 400, 500);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, level INTEGER, is_elite INTEGER,
  atm_gem1 INTEGER, atm_gem2 INTEGER, atm_gem3 INTEGER, atm_gem4 INTEGER, atm_gem5 INTEGER);
INSERT INTO StageLevel VALUES (100107, 1, 1, 0, 30, 45, 0, 0, 0), (100108, 1, 1, 0, 30, 45, 0, 0, 0),
  (100109, 1, 1, 0, 30, 45, 0, 0, 0);
CREATE TABLE Recharge (id INTEGER, type INTEGER, google_play TEXT);
INSERT INTO Recharge VALUES (501, 5, 'pig.1'), (502, 5, 'pig.2');
)";

class AtmTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Log::SetEcho(false);
    }
    // Starts with `highestWon` as the highest won stage and `pig` (level, amount, state) stored.
    void Start(int highestWon, std::optional<std::array<int, 3>> pig = std::nullopt) {
        std::string player =
            "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, " +
            std::to_string(highestWon) + ", 1);";
        if (pig)
            player +=
                "INSERT INTO player_module_status (player_id, type, int1, int2, int3) VALUES (39, 305, " +
                std::to_string((*pig)[0]) + ", " + std::to_string((*pig)[1]) + ", " +
                std::to_string((*pig)[2]) + ");";
        StartServices(kConfig_AtmManager, player);
        UserRoleManager::Instance().InitPlayerModuleStatus();
        StageManager::Instance().InitStageResultData();
        manager.pms.reset();
        manager.atm.reset();
        manager.InitAtmData();
        PurchaseRoad::Instance().GrantPendingAtStart();  // as the packages' start does, after the pig
        events_.clear();
    }
    static const Wexlo::StageLevel& Stage(int id) { return *Wexlo::DAO<Wexlo::StageLevel>::GetById(id); }
    std::vector<std::string> PigRow() {
        return Rows<T_PlayerMouduleStatus>("player_module_status where type = 305");
    }
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }

    ATMManager& manager = ATMManager::Instance();
};

TEST_F(AtmTest, ALockedPigOnlyAnswersTheStageAndOpensNothing) {
    Start(100107);
    ASSERT_EQ(PigRow(), std::vector<std::string>{"39|305|1|0|0|0|0|0"});  // made at login
    int answered = 0;
    manager.AtmAward(Stage(100107), [&] { ++answered; });
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(manager.AutoPopATM());
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|0|0|0|0|0"});
    EXPECT_TRUE(events_.empty());
}

TEST_F(AtmTest, WonStagesFillTheUnlockedPigUpToTheCapBeforeTheStageIsAnswered) {
    Start(100108);
    std::vector<std::string> seen;
    for (int win = 0; win < 4; ++win)
        manager.AtmAward(Stage(100109), [&] { seen.push_back(PigRow().at(0)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"39|305|1|30|0|0|0|0", "39|305|1|60|0|0|0|0",
                                              "39|305|1|90|0|0|0|0", "39|305|1|100|0|0|0|0"}));
    EXPECT_TRUE(manager.ATMisMax());
    EXPECT_EQ(manager.GetAtmValue(), 100);
    EXPECT_EQ(manager.atm->SKU, "pig.1");
}

// What the win page does with the pig: r is the fill before the page, after the stage's filling.
TEST_F(AtmTest, TheWinPageMovesThePigOnAtHalfAndAtTheCapOnly) {
    struct Case {
        int amount, state;
        bool pops;
        int stateAfter, amountAfter;
    } cases[] = {
        {0, 0, true, 1, 30},    // first win after unlocking: the current stage fills the pig once more
        {50, 1, false, 1, 50},  // exactly one half stays Unlock
        {60, 1, true, 2, 60},
        {100, 1, false, 1, 100},  // straight from Unlock to the cap keeps Unlock, no window
        {90, 2, false, 2, 90},
        {100, 2, true, 3, 100},  // full: the 24-hour window starts
        {100, 3, false, 3, 100},
    };
    Start(100108);
    SectionManager::Instance().SetSubLevelId(100108);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " in state " + std::to_string(c.state));
        manager.pms->Amount(c.amount);
        manager.pms->State(c.state);
        manager.pms->CountDown(0);
        manager.atm->gem = c.amount;
        EXPECT_EQ(manager.AutoPopATM(), c.pops);
        EXPECT_EQ(manager.pms->State(), c.stateAfter);
        EXPECT_EQ(manager.GetAtmValue(), c.amountAfter);
        if (c.pops)  // saved; a pig that stays put writes nothing
            EXPECT_EQ(PigRow().at(0), "39|305|1|" + std::to_string(c.amountAfter) + "|" +
                                          std::to_string(c.stateAfter) + "|" +
                                          std::to_string(manager.pms->CountDown()) + "|0|0");
        EXPECT_EQ(manager.pms->CountDown() > 0, c.pops && c.stateAfter == 3);
    }
}

// The pig bought through the platform's store: the purchase bridge hands it every completion of
// its product.
class AtmStoreTest : public AtmTest {
protected:
    void SetUp() override {
        AtmTest::SetUp();
        auto bridge = std::make_unique<test_support::FakeStore>(state);
        store = bridge.get();
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase = std::move(bridge);
    }
    void TearDown() override {
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase.reset();
        AtmTest::TearDown();
    }

    std::shared_ptr<test_support::StoreState> state = std::make_shared<test_support::StoreState>();
    test_support::FakeStore* store = nullptr;
};

TEST_F(AtmStoreTest, APayoutWritesTheDiamondsAndTheEmptiedPigInOneBlockOrNeither) {
    Start(100108, std::array<int, 3>{1, 100, 3});
    int paid = -1;
    manager.BuyATM([&](int diamonds) { paid = diamonds; });

    // The record's write fails inside the block: the diamonds do not land either.
    auto& db = DBManager::Instance();
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_TRUE(db.executeUpdate(std::string("CREATE TEMP TRIGGER refuse_") + when + " BEFORE " + when +
                                     " ON player_module_status BEGIN SELECT RAISE(ABORT, 'full'); END"))
            << db.LastError();
    store->Answer("pig.1", 0, "order-1");
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|100|3|0|0|0"});
    EXPECT_EQ(manager.GetAtmValue(), 100);
    EXPECT_TRUE(state->acknowledged.empty());
    EXPECT_EQ(paid, -1);
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());

    // The store delivers the unacknowledged order again.
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_TRUE(db.executeUpdate(std::string("DROP TRIGGER refuse_") + when));
    events_.clear();
    store->OnPurchaseCallBack("pig.1|0|order-1");
    EXPECT_EQ(Money(), "39|1000|150|0|0");
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
    EXPECT_EQ(EventTables(), (std::vector<std::string>{"player_money", "player_module_status"}));
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-1"});
    EXPECT_EQ(manager.atm->CurrentMax, 200);
    EXPECT_EQ(manager.atm->SKU, "pig.2");
}

// An order whose grant was refused is paid when the store delivers it again: all the pig holds
// then, and never less than it showed when the buy started.
class AtmLaterPayoutTest : public AtmStoreTest {
protected:
    // A pig of 60 diamonds in `pigState` is bought, its payout refused, `meanwhile` runs, and the
    // store delivers the order again.
    void PayLater(int pigState, const std::function<void()>& meanwhile) {
        Start(100108, std::array<int, 3>{1, 60, pigState});
        manager.BuyATM(nullptr);
        auto& db = DBManager::Instance();
        for (const char* when : {"INSERT", "UPDATE"})
            ASSERT_TRUE(db.executeUpdate(std::string("CREATE TEMP TRIGGER refuse_") + when + " BEFORE " + when +
                                         " ON player_money BEGIN SELECT RAISE(ABORT, 'full'); END"));
        store->Answer("pig.1", 0, "order-1");
        for (const char* when : {"INSERT", "UPDATE"})
            ASSERT_TRUE(db.executeUpdate(std::string("DROP TRIGGER refuse_") + when));
        ASSERT_EQ(Money(), "39|1000|50|0|0");
        meanwhile();
        store->OnPurchaseCallBack("pig.1|0|order-1");
        EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
        EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-1"});
    }
};

TEST_F(AtmLaterPayoutTest, APigFilledSinceTheBuyPaysAllItHolds) {
    PayLater(2, [this] { manager.AtmAward(Stage(100109), nullptr); });
    EXPECT_EQ(Money(), "39|1000|140|0|0");
}

TEST_F(AtmLaterPayoutTest, APigGivenUpSinceTheBuyPaysWhatItShowed) {
    PayLater(4, [this] { manager.QuitBuyWhenCountDown(); });
    EXPECT_EQ(Money(), "39|1000|110|0|0");
}

TEST_F(AtmStoreTest, OnlyAConfirmedNewOrderOfThePigsProductPays) {
    Start(100108, std::array<int, 3>{1, 60, 2});
    int paid = 0;
    manager.BuyATM([&](int diamonds) { paid += diamonds; });  // asking the store pays nothing
    store->OnPurchaseCallBack("longshot.diamond.1|0|order-a");
    store->OnPurchaseCallBack("pig.1|0|");
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_TRUE(state->acknowledged.empty());

    manager.BuyATM([&](int diamonds) { paid += diamonds; });
    store->Answer("pig.1", 0, "order-b");
    EXPECT_EQ(Money(), "39|1000|110|0|0");
    // The level-2 pig fills again; the same order arriving again pays it nothing.
    manager.AtmAward(Stage(100109), nullptr);
    store->OnPurchaseCallBack("pig.2|0|order-b");
    EXPECT_EQ(Money(), "39|1000|110|0|0");
    EXPECT_EQ(manager.GetAtmValue(), 45);
    EXPECT_EQ(paid, 60);
    // the repeat is acknowledged again so the store stops asking
    EXPECT_EQ(state->acknowledged, (std::vector<std::string>{"order-b", "order-b"}));
}

TEST_F(AtmStoreTest, AConfirmedPurchasePaysOnceAndIsAcknowledgedAfterThePayout) {
    Start(100108, std::array<int, 3>{1, 60, 2});
    int paid = 0, buyers = 0;
    manager.BuyATM([&](int diamonds) { paid += diamonds, ++buyers; });
    EXPECT_EQ(state->buys, std::vector<std::string>{"pig.1"});
    EXPECT_EQ(Money(), "39|1000|50|0|0");  // asking pays nothing

    store->Answer("pig.1", 0, "order-1");
    EXPECT_EQ(Money(), "39|1000|110|0|0");
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-1"});
    EXPECT_TRUE(state->unacknowledged.empty());

    // The pig fills again; the same order coming back (as after a lost acknowledgement) pays nothing.
    manager.AtmAward(Stage(100109), nullptr);
    store->OnPurchaseCallBack("pig.2|0|order-1");
    EXPECT_EQ(Money(), "39|1000|110|0|0");
    EXPECT_EQ(manager.GetAtmValue(), 45);
    EXPECT_EQ(paid, 60);
    EXPECT_EQ(buyers, 1);
    EXPECT_EQ(state->acknowledged, (std::vector<std::string>{"order-1", "order-1"}));
}

TEST_F(AtmStoreTest, ACancelledOrFailedPurchasePaysNothingAndLetsTheBuyerGo) {
    Start(100108, std::array<int, 3>{1, 60, 2});
    auto& hud = HudManager::Instance();
    for (int result : {1, 2, 6}) {
        SCOPED_TRACE(result);
        hud.PopWaitView();  // the buyer's, shown before buying
        bool answered = false;
        manager.BuyATM([&](int) { answered = true; });
        store->Answer("pig.1", result, "order-" + std::to_string(result));
        EXPECT_FALSE(answered);
        EXPECT_FALSE(hud.WaitViewIsShow());
    }
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|60|2|0|0|0"});
    EXPECT_TRUE(state->acknowledged.empty());
}

TEST_F(AtmStoreTest, APurchaseLeftUnacknowledgedIsPaidAtTheNextStartOnceThePigIsLoaded) {
    // Bought, but the game ended before it handled the completion.
    state->unacknowledged = {"pig.1|0|order-9"};
    store->Init();  // at start, long before sign-in loads the pig
    EXPECT_TRUE(state->acknowledged.empty());
    Start(100108, std::array<int, 3>{1, 60, 2});
    EXPECT_EQ(Money(), "39|1000|110|0|0");
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-9"});
    EXPECT_TRUE(state->unacknowledged.empty());
}

}  // namespace
