// The purchase road: only a confirmed order of the bought product grants, once per order id, and
// is acknowledged after the grant was written; a refused grant comes back at the next start.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "data/DataStore.h"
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
    bool granted = true;
    road.Buy("pack.1", [&](bool ok) { granted = ok; });
    store->Answer("pack.1", 0, "order-B");
    EXPECT_FALSE(granted);
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_TRUE(state->acknowledged.empty());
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
    struct Died {};
    Start({100101});
    road.stopBeforeAcknowledge = [] { throw Died{}; };
    road.Buy("pack.1", nullptr);
    EXPECT_THROW(store->Answer("pack.1", 0, "order-C"), Died);
    road.stopBeforeAcknowledge = nullptr;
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
