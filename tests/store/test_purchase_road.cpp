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
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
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
    road.SetGrant("half.paid", [](const SDK::Purchase&, const PurchaseRoad::Written& written) {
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
    EXPECT_TRUE(state->acknowledged.empty());
    Refuse("player_purchase_order", false);

    NewStore();
    store->Init();
    Load();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-D"});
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
