// The purchase road: only a confirmed order of the bought product grants, once per order id, and
// is acknowledged after the grant was written; a refused grant comes back at the next start.
#include <gtest/gtest.h>

#include <algorithm>

#include "armory/ArmoryFixture.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/DBManager.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "store/OfferFixture.h"
#include "store/PurchaseRoad.h"
#include "ui/popups/HudManager.h"

namespace {

using offertest::OfferTest;

class PurchaseRoadTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/SimpleAlertWidget1"});
    }
    // "pack.1" bought and granted, and the process killed before the store hears of it.
    void BuyAndDieBeforeTheAcknowledgement(const std::string& order) {
        struct Died {};
        road.stopBeforeAcknowledge = [] { throw Died{}; };
        road.Buy("pack.1", nullptr);
        EXPECT_THROW(store->Answer("pack.1", 0, order), Died);
        road.stopBeforeAcknowledge = nullptr;
    }
    // The store confirms the order, the grant refuses it: nothing is paid or acknowledged.
    void ExpectRefusedUnpaid(const std::string& product, const std::string& order) {
        bool granted = true;
        road.Buy(product, [&](bool ok) { granted = ok; });
        store->Answer(product, 0, order);
        EXPECT_FALSE(granted);
        EXPECT_EQ(Money(), "39|1000|50|0|0");
        EXPECT_TRUE(state->acknowledged.empty());
    }
    // The weapon the last promotion grant asked the service for (the fixture's goods carry no
    // items, so the service has none to write).
    static std::string GrantedWeapon() {
        const auto& lines = engine::Trace::Captured();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (auto at = line->find("PromotionService.PromotionPurchase {"); at != std::string::npos) {
                const size_t from = line->find("weapon=", at) + 7;
                return line->substr(from, line->find_first_of(",}", from) - from);
            }
        return "";
    }
    // The money the role manager holds, as the top bar shows it: gold|diamonds.
    static std::string HeldMoney() {
        const auto& role = UserRoleManager::Instance().userRoleInfo;
        return role ? std::to_string(role->srvData.gold) + "|" + std::to_string(role->srvData.diamond) : "";
    }
    // The next start: a new bridge over the same store, the user data loaded, then the held orders.
    void Restart() {
        engine::Settings::Reload();
        NewStore();
        store->Init();
        Load();
    }
    PurchaseRoad& road = PurchaseRoad::Instance();
};

TEST_F(PurchaseRoadTest, AnUnconfirmedPurchaseGrantsNothingAndEndsTheBuy) {
    Start({100101});
    for (int result : {1, 2, 6}) {
        SCOPED_TRACE(result);
        std::vector<bool> heard;
        road.Buy("pack.1", [&](bool granted) { heard.push_back(granted); });
        EXPECT_TRUE(HudManager::Instance().WaitViewIsShow());
        store->Answer("pack.1", result, "order-" + std::to_string(result));
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
    }
    // Another product's confirmation does not end this buy, nor grant this product.
    road.Buy("pack.1", nullptr);
    store->Answer("other.product", 0, "order-x");
    EXPECT_TRUE(road.IsBuying("pack.1"));
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_TRUE(state->acknowledged.empty());
}

TEST_F(PurchaseRoadTest, AConfirmedOrderGrantsOnceAndIsAcknowledgedAfterTheGrant) {
    Start({100101});
    int granted = 0;
    road.Buy("pack.1", [&](bool ok) { granted += ok; });
    EXPECT_EQ(state->buys, std::vector<std::string>{"pack.1"});
    EXPECT_EQ(Money(), "39|1000|50|0|0");  // asking grants nothing
    store->Answer("pack.1", 0, "order-A");
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-A"});

    // The same order again, as after a lost acknowledgement, and straight to the road: no second grant.
    store->OnPurchaseCallBack("pack.1|0|order-A");
    EXPECT_FALSE(road.Confirm({"pack.1", SDK::PurchaseResult::Purchased, "order-A"}));
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(road.WasGranted("order-A"));
    EXPECT_FALSE(road.IsBuying("pack.1"));
}

TEST_F(PurchaseRoadTest, ARefusedGrantStaysUnacknowledgedAndIsGrantedByItsProductAtTheNextStart) {
    Start({100101});
    Refuse("player_money");
    ExpectRefusedUnpaid("pack.1", "order-B");
    EXPECT_FALSE(road.WasGranted("order-B"));
    Refuse("player_money", false);

    // Next start: the store hands the order back before sign-in; it is granted once the packages are up.
    NewStore();
    store->Init();
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    Load();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-B"});
    EXPECT_TRUE(state->unacknowledged.empty());
}

// The process dies after the grant's commit and before the acknowledgement: the store hands the
// order back at the next start, and the order id written with the grant refuses a second payment.
TEST_F(PurchaseRoadTest, AnOrderWhoseProcessDiedBeforeTheAcknowledgementPaysOnceOverTwoStarts) {
    Start({100101});
    BuyAndDieBeforeTheAcknowledgement("order-C");
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_TRUE(state->acknowledged.empty());
    EXPECT_EQ(DataStore::Instance().Query("select order_id, product_id from player_purchase_order")->size(), 1u);

    // Next start: nothing of the dead run but the player file and the store's open order.
    engine::Settings::Reload();
    NewStore();
    store->Init();
    Load();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-C"});
    EXPECT_TRUE(state->unacknowledged.empty());
}

// The gold pig moves its grant to another product with its level: an order of the old product,
// granted before a crash, is still acknowledged, though nothing grants its product now.
TEST_F(PurchaseRoadTest, AnOrderGrantedBeforeIsAcknowledgedWhateverGrantsItsProductNow) {
    Start({100101});
    BuyAndDieBeforeTheAcknowledgement("order-E");

    engine::Settings::Reload();
    NewStore();
    Load();
    road.RemoveGrant("pack.1");
    store->Init();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-E"});
    EXPECT_TRUE(state->unacknowledged.empty());
}

// A grant that wrote part of its goods and then refused leaves none of them.
TEST_F(PurchaseRoadTest, AGrantThatRefusesAfterWritingLeavesNothingWritten) {
    Start({100101});
    road.SetGrant("half.paid", [](const SDK::Purchase&, const PurchaseRoad::Promise&, const PurchaseRoad::Written& written) {
        DBManager::Instance().executeUpdate("UPDATE player_money SET gold = gold + 500");
        written(false);
    });
    ExpectRefusedUnpaid("half.paid", "order-F");
    road.RemoveGrant("half.paid");
}

// The offer cells show the gold scaled to the player's chapter; a chapter-2 player is paid that.
TEST_F(PurchaseRoadTest, AnOffersGoldIsPaidScaledToTheChapterAsItsCellShowsIt) {
    Start({100101}, "INSERT INTO player_gve_stage (player_id, stage_id, count) VALUES (39, 200105, 1);");
    StaticValueManager::Instance().StaticValueDict[static_cast<int>(StaticType::BaseAmplitudePower)] = 2.0f;
    ASSERT_EQ(StaticVoidCtrl::MaxChapterAwardInt(3000), 6000);  // what the cells show for pack 1
    road.Buy("pack.1", nullptr);
    store->Answer("pack.1", 0, "order-G");
    EXPECT_EQ(Money(), "39|7000|170|0|0");
    StaticValueManager::Instance().StaticValueDict.erase(static_cast<int>(StaticType::BaseAmplitudePower));
}

// A pack paid for a weapon the tables do not hold (no weapon row; a weapon row without goods) pays
// nothing of it, stays unacknowledged and says so once.
TEST_F(PurchaseRoadTest, AnOrderNamingAnUnknownWeaponIsRefusedWholeWithOneLine) {
    Start({100101});
    auto& row = const_cast<Wexlo::promotion&>(*Wexlo::DAO<Wexlo::promotion>::GetById(1));
    const int kept = row.weapon;
    for (int weapon : {4242, 102322}) {
        SCOPED_TRACE(weapon);
        row.weapon = weapon;
        engine::Trace::Capture(true);
        const size_t from = engine::Trace::Captured().size();
        bool granted = true;
        road.Buy("pack.1", [&](bool ok) { granted = ok; });
        store->Answer("pack.1", 0, "order-W" + std::to_string(weapon));
        EXPECT_FALSE(granted);
        EXPECT_EQ(Money(), "39|1000|50|0|0");
        EXPECT_TRUE(state->acknowledged.empty());
        const auto& lines = engine::Trace::Captured();
        EXPECT_EQ(std::count_if(lines.begin() + from, lines.end(),
                                [](const std::string& l) { return l.find(" error ") != std::string::npos; }),
                  1);
        engine::Trace::Capture(false);
    }
    row.weapon = kept;
}

// The order's record is part of the grant: when it cannot be written, the grant's rows go too and
// the order waits, unacknowledged, for a start that can record it.
TEST_F(PurchaseRoadTest, AGrantWhoseOrderCannotBeRecordedIsUndoneAndLeftForTheNextStart) {
    Start({100101});
    Refuse("player_purchase_order");
    bool granted = true;
    road.Buy("pack.1", [&](bool ok) { granted = ok; });
    store->Answer("pack.1", 0, "order-D");
    EXPECT_FALSE(granted);
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_EQ(HeldMoney(), "1000|50");  // the role manager heard the undone write, then the file again
    EXPECT_TRUE(state->acknowledged.empty());
    Refuse("player_purchase_order", false);

    NewStore();
    store->Init();
    Load();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-D"});
}

// Pack 1 is sold in several places, each showing it its own way (a chapter-2 player, static value
// 13 at 2: the cells show 6000 gold, the package pop-up the row's 3000, the main page's holiday pack
// adds a rifle). The buy's promise is what its place showed, and that is paid: live, and for an
// order the store hands back at the next start; an order without one (an older build) pays the
// product's default grant, the chapter's gold.
TEST_F(PurchaseRoadTest, ABuyPaysWhatItsPlaceShowedLiveAndHandedBackAtTheNextStart) {
    struct Case {
        const char* place;
        int32_t gold, diamond;
        int weapon;
        bool handedBack;
        const char* money;  // the player file's after the grant
    };
    const Case cases[] = {
        {"package pop-up", 3000, 120, 0, false, "39|4000|170|0|0"},
        {"package pop-up", 3000, 120, 0, true, "39|4000|170|0|0"},
        {"store cell", 6000, 120, 0, false, "39|7000|170|0|0"},
        {"main page", 3000, 120, 1006, false, "39|4000|170|0|0"},
        {"main page", 3000, 120, 1006, true, "39|4000|170|0|0"},
        {nullptr, 0, 0, 0, true, "39|7000|170|0|0"},  // no promise kept
    };
    int order = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place ? c.place : "no promise") + (c.handedBack ? ", handed back" : ", live"));
        Start({100101}, "INSERT INTO player_gve_stage (player_id, stage_id, count) VALUES (39, 200105, 1);");
        StaticValueManager::Instance().StaticValueDict[static_cast<int>(StaticType::BaseAmplitudePower)] = 2.0f;
        engine::Trace::Capture(true);
        PurchaseRoad::Promise promise;
        if (c.place) promise = PurchasePromise{c.place, c.gold, c.diamond, c.weapon, 0, false};
        const std::string id = "order-P" + std::to_string(++order);
        bool heard = false;
        if (!c.handedBack) {
            road.Buy("pack.1", [&](bool granted) { heard = granted; }, promise);
            store->Answer("pack.1", 0, id);
            EXPECT_TRUE(heard);
        } else {
            // The store completes the buy only after the run ended (a pending payment), or the
            // order comes from a build that kept no promise.
            if (c.place) road.Buy("pack.1", nullptr, promise);
            EXPECT_EQ(road.PromiseOf("pack.1"), promise);
            state->unacknowledged.push_back("pack.1|0|" + id);
            Restart();
        }
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(GrantedWeapon(), std::to_string(c.weapon));
        EXPECT_EQ(state->acknowledged.back(), id);
        EXPECT_FALSE(road.PromiseOf("pack.1"));  // paid, it goes with the order
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow() && !c.handedBack);
        StaticValueManager::Instance().StaticValueDict.erase(static_cast<int>(StaticType::BaseAmplitudePower));
        engine::Trace::Capture(false);
        TearDown();  // each case on a fresh player and store
        SetUp();
    }
}

// A store that says no holds no order: the promise goes. One whose answer cannot be read may
// still hold one, paid with the promise at the next start; either way the buy ends at once (the
// buyer hears, the wait view goes) and the product can be bought again.
TEST_F(PurchaseRoadTest, AnUnreadableAnswerEndsTheBuyAndKeepsThePromiseForTheNextStart) {
    Start({100101});
    const PurchasePromise shown{"package pop-up", 2500, 30, 0, 0, false};
    for (const char* answer : {"pack.1|1|", "pack.1|-0|", "pack.1|0|"}) {
        SCOPED_TRACE(answer);
        std::vector<bool> heard;
        road.Buy("pack.1", [&](bool granted) { heard.push_back(granted); }, shown);
        store->OnPurchaseCallBack(answer);
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(road.IsBuying("pack.1"));
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        EXPECT_EQ(road.PromiseOf("pack.1").has_value(), answer[7] != '1');
    }
    road.Buy("pack.1", nullptr, shown);  // bought again, and left to the store
    EXPECT_TRUE(road.IsBuying("pack.1"));
    state->unacknowledged.push_back("pack.1|0|order-U");
    Restart();
    EXPECT_EQ(Money(), "39|3500|80|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-U"});
}

// An order acknowledged before that answers an open buy ends it as granted before: nothing is
// paid again, the buyer hears, the wait view goes, and the order is acknowledged again.
TEST_F(PurchaseRoadTest, AnAcknowledgedOrderAnsweringAnOpenBuyEndsItWithoutPayingAgain) {
    Start({100101});
    road.Buy("pack.1", nullptr);
    store->Answer("pack.1", 0, "order-A");
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    std::vector<bool> heard;
    road.Buy("pack.1", [&](bool granted) { heard.push_back(granted); });
    store->OnPurchaseCallBack("pack.1|0|order-A");
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(road.IsBuying("pack.1"));
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, (std::vector<std::string>{"order-A", "order-A"}));
}

// The store does not answer (a payment still pending on the phone): after 30 s of real time, even
// with the game stopped, the buy ends as pending, the wait view goes and the player is told. The
// product is not bought again while its order is out (the store holds it); the order, handed back
// later in the run or at the next start, pays what the buy's place showed.
TEST_F(PurchaseRoadTest, APendingPaymentEndsItsWaitAfterTheSafetyNetAndItsOrderPaysTheBuysPromise) {
    armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/SimplePopView"});
    const PurchasePromise shown{"package pop-up", 3000, 120, 0, 0, false};
    const PurchasePromise other{"store cell", 6000, 120, 0, 0, false};
    auto notices = [] {
        const auto& all = HudManager::Instance().Shown();
        return std::count_if(all.begin(), all.end(),
                             [](const std::string& n) { return n.find("purchase_pending") != std::string::npos; });
    };
    Start({100101});
    const struct {
        const char* order;
        bool atTheNextStart;
        const char* money;
    } cases[] = {{"order-L", false, "39|4000|170|0|0"}, {"order-M", true, "39|7000|290|0|0"}};
    int told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atTheNextStart ? "handed back at the next start" : "handed back later in the run");
        engine::Time::setTimeScale(0);  // the lose page stops the game; the net counts real time
        const size_t asked = state->buys.size();
        std::vector<bool> heard;
        road.Buy("pack.1", [&](bool granted) { heard.push_back(granted); }, shown);
        engine::Engine::RunSeconds(PurchaseRoad::kPendingAfter - 1);
        EXPECT_TRUE(road.IsBuying("pack.1"));
        EXPECT_TRUE(HudManager::Instance().WaitViewIsShow());
        engine::Engine::RunSeconds(2);
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(road.IsBuying("pack.1"));
        EXPECT_TRUE(road.IsPending("pack.1"));
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        EXPECT_EQ(notices(), ++told);

        // Another place's buy of the product: refused and told again, nothing asked nor kept.
        bool again = true;
        road.Buy("pack.1", [&](bool granted) { again = granted; }, other);
        EXPECT_FALSE(again);
        EXPECT_EQ(state->buys.size(), asked + 1);
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        EXPECT_EQ(notices(), ++told);
        EXPECT_EQ(road.PromiseOf("pack.1"), shown);

        if (c.atTheNextStart) {
            state->unacknowledged.push_back(std::string("pack.1|0|") + c.order);
            Restart();
        } else {
            store->Answer("pack.1", 0, c.order);
        }
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(state->acknowledged.back(), c.order);
        EXPECT_FALSE(road.IsPending("pack.1"));  // paid, the product is for sale again
        EXPECT_FALSE(road.PromiseOf("pack.1"));
        EXPECT_EQ(heard, std::vector<bool>{false});  // the ended buy hears nothing more
    }

    // A pending payment the store declines later holds no order: its promise goes and the
    // product is for sale again.
    road.Buy("pack.1", nullptr, other);
    engine::Engine::RunSeconds(PurchaseRoad::kPendingAfter + 1);
    ASSERT_TRUE(road.IsPending("pack.1"));
    store->Answer("pack.1", 2, "");
    EXPECT_FALSE(road.IsPending("pack.1"));
    EXPECT_FALSE(road.PromiseOf("pack.1"));
    road.Buy("pack.1", nullptr);
    EXPECT_TRUE(road.IsBuying("pack.1"));
    engine::Time::setTimeScale(1);
}

// The net belongs to its buy: a buy the store answered leaves nothing that ends a later one early.
TEST_F(PurchaseRoadTest, ASafetyNetEndsOnlyTheBuyThatSetIt) {
    Start({100101});
    road.Buy("pack.1", nullptr);
    engine::Engine::RunSeconds(10);
    store->Answer("pack.1", 1, "");
    engine::Engine::RunSeconds(10);
    road.Buy("pack.1", nullptr);
    engine::Engine::RunSeconds(PurchaseRoad::kPendingAfter - 5);  // past the first buy's net
    EXPECT_TRUE(road.IsBuying("pack.1"));
    EXPECT_TRUE(HudManager::Instance().WaitViewIsShow());
    EXPECT_FALSE(road.IsPending("pack.1"));
    engine::Engine::RunSeconds(6);
    EXPECT_TRUE(road.IsPending("pack.1"));
}

// Each buy keeps its own promise. The main page's holiday pack (a rifle with the row's gold) is
// answered unreadably and the store may still hold its order; the same product then bought in the
// store (the chapter's 6000 gold) and answered pays the store's promise, and the first order,
// handed back at the next start, pays the main page's. Two orders handed back pay the oldest first.
TEST_F(PurchaseRoadTest, EachBuyKeepsItsOwnPromiseAndAnOrderHandedBackPaysTheOldest) {
    Start({100101});
    engine::Trace::Capture(true);
    const PurchasePromise mainPage{"main page", 3000, 120, 1006, 0, false};
    const PurchasePromise cell{"store cell", 6000, 120, 0, 0, false};
    road.Buy("pack.1", nullptr, mainPage);
    store->OnPurchaseCallBack("pack.1|-0|");
    road.Buy("pack.1", nullptr, cell);
    store->Answer("pack.1", 0, "order-Y");
    EXPECT_EQ(Money(), "39|7000|170|0|0");
    EXPECT_EQ(GrantedWeapon(), "0");
    EXPECT_EQ(road.PromiseOf("pack.1"), mainPage);
    state->unacknowledged.push_back("pack.1|0|order-X");
    Restart();
    EXPECT_EQ(Money(), "39|10000|290|0|0");
    EXPECT_EQ(GrantedWeapon(), "1006");
    EXPECT_FALSE(road.PromiseOf("pack.1"));

    // Two kept, two handed back: the oldest is paid first, each once.
    for (const PurchasePromise& kept : {cell, mainPage}) {
        road.Buy("pack.1", nullptr, kept);
        store->OnPurchaseCallBack("pack.1|-0|");
    }
    state->unacknowledged = {"pack.1|0|order-V", "pack.1|0|order-W"};
    Restart();
    const auto& lines = engine::Trace::Captured();
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("order-V': pays what") != std::string::npos; });
    ASSERT_NE(first, lines.end());
    EXPECT_NE(first->find("store cell"), std::string::npos);
    EXPECT_EQ(Money(), "39|19000|530|0|0");
    EXPECT_EQ(GrantedWeapon(), "1006");
    EXPECT_FALSE(road.PromiseOf("pack.1"));
    engine::Trace::Capture(false);
}

// A file of the build that kept one promise a product: the promise moves into its own buy at start
// and pays the order the store hands back.
TEST_F(PurchaseRoadTest, APromiseKeptOneAProductByAnOlderBuildPaysItsOrder) {
    Start({100101}, "CREATE TABLE player_purchase_promise (product_id TEXT NOT NULL, place TEXT NOT NULL DEFAULT '', "
                    "promise TEXT NOT NULL DEFAULT '', made_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (product_id));"
                    "INSERT INTO player_purchase_promise VALUES ('pack.1', 'main page', "
                    "'{\"gold\":3000,\"diamond\":120,\"weapon\":1006,\"prop\":0,\"doubled\":false}', 1700000000);");
    EXPECT_EQ(road.PromiseOf("pack.1"), (PurchasePromise{"main page", 3000, 120, 1006, 0, false}));
    EXPECT_TRUE(DataStore::Instance().Query("select name from player.sqlite_master where name = 'player_purchase_promise'")->empty());
    state->unacknowledged.push_back("pack.1|0|order-O");
    engine::Trace::Capture(true);
    Restart();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(GrantedWeapon(), "1006");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-O"});
    engine::Trace::Capture(false);
}

TEST_F(PurchaseRoadTest, AProductWithoutAGrantIsNotAskedFor) {
    Start({100101});
    bool heard = true;
    road.Buy("no.such.product", [&](bool ok) { heard = ok; });
    EXPECT_FALSE(heard);
    EXPECT_TRUE(state->buys.empty());
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
}

}  // namespace
