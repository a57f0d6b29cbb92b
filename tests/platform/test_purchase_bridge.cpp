// The real-money purchase bridge: completions reach the owner of their product, an order is
// granted once, and what the store hands back at start waits for its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "platform/DataFolderTest.h"
#include "platform/PurchaseBridge.h"
#include "support/FakeStore.h"

namespace {

using test_support::FakeStore;
using test_support::StoreState;

class PurchaseBridgeTest : public platformtest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        engine::Trace::Capture(true);
        traced_ = engine::Trace::Captured().size();
    }
    void TearDown() override {
        engine::Trace::Capture(false);
        DataFolderTest::TearDown();
    }
    // An owner of product "gold.1" that grants each purchase not granted before and acknowledges it.
    void Own(SDK::PurchaseBridge& bridge) {
        bridge.SetOwner("gold", [this, &bridge](const SDK::Purchase& p) {
            if (p.productId != "gold.1") return false;
            const bool again = p.result == SDK::PurchaseResult::Purchased && bridge.WasGranted(p.orderId);
            seen.push_back(p.orderId + ":" + (again ? "again" : std::to_string(static_cast<int>(p.result))));
            if (p.result == SDK::PurchaseResult::Purchased) bridge.Acknowledge(p.orderId);
            return true;
        });
    }
    int ErrorLines() const {
        const auto& lines = engine::Trace::Captured();
        return static_cast<int>(
            std::count_if(lines.begin() + traced_, lines.end(),
                          [](const std::string& line) { return line.find(" error ") != std::string::npos; }));
    }

    std::shared_ptr<StoreState> state = std::make_shared<StoreState>();
    std::vector<std::string> seen;

private:
    size_t traced_ = 0;  // trace lines captured before this test
};

// A dropped callback that names a product still ends that product's buy, as unreadable: the
// buyer hears, and the store keeps whatever order it holds for the next start.
TEST_F(PurchaseBridgeTest, ACallbackThatDoesNotParseIsDroppedWithOneErrorLineAndEndsItsProductsBuy) {
    FakeStore store(state);
    Own(store);
    const std::vector<std::string> texts = {
        "",       "gold.1",      "gold.1|0", "gold.1|x|o-1", "gold.1|0|o-1|more",
        "|0|o-1", "gold.1||o-1", "gold.1|0|",  // the last: paid, but nothing to acknowledge
        "gold.1|-0|o-1", "gold.1|00|o-1", "gold.1|+0|o-1", "gold.1|-1|o-1", "gold.1| 0|o-1", "gold.1|-0|",
        // Ids no store writes: they would be kept in files and quoted whole in the trace.
        "gold.1|0|" + std::string(1 << 20, '7'), "gold.1|0|o-1\nforged line", "gold.1|0|o 1",
        "gold.1|1|o-1\x01", std::string(129, 'g') + "|0|o-1", "gold.1 |0|o-1"};
    for (const std::string& text : texts) store.OnPurchaseCallBack(text);
    // All but the five without a plain product before the first bar.
    EXPECT_EQ(seen, std::vector<std::string>(texts.size() - 5, ":3"));
    EXPECT_TRUE(state->acknowledged.empty());
    EXPECT_EQ(ErrorLines(), static_cast<int>(texts.size()));
    const auto& lines = engine::Trace::Captured();
    EXPECT_TRUE(std::all_of(lines.end() - static_cast<long>(texts.size()), lines.end(),
                            [](const std::string& line) { return line.size() < 200; }));
    // The longest ids a store writes pass.
    seen.clear();
    store.OnPurchaseCallBack("gold.1|0|" + std::string(128, 'A'));
    store.OnPurchaseCallBack("gold.1|0|GPA.3372-1234-5678-12345:b_c");
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(128, 'A') + ":0", "GPA.3372-1234-5678-12345:b_c:0"}));
    seen.clear();
    store.OnPurchaseCallBack("gold.1|7|");  // a failure needs no order id
    EXPECT_EQ(seen, std::vector<std::string>{":2"});
}

TEST_F(PurchaseBridgeTest, AnOrderIsGrantedOnceEvenWhenTheStoreAsksAgainAfterARestart) {
    {
        FakeStore store(state);
        Own(store);
        store.Answer("gold.1", 1, "o-0");  // cancelled: nothing to acknowledge
        store.Answer("gold.1", 0, "o-1");
        EXPECT_TRUE(store.WasGranted("o-1"));
    }
    engine::Settings::Reload();
    FakeStore again(state);
    Own(again);
    again.OnPurchaseCallBack("gold.1|0|o-1");  // the store missed the acknowledgement
    // Its owner hears it (a buy it answers ends there) and acknowledges it again.
    EXPECT_EQ(seen, (std::vector<std::string>{"o-0:1", "o-1:0", "o-1:again"}));
    EXPECT_EQ(state->acknowledged, (std::vector<std::string>{"o-1", "o-1"}));
}

TEST_F(PurchaseBridgeTest, APurchaseHandedBackAtStartWaitsForItsOwner) {
    state->unacknowledged = {"gold.1|0|o-5", "gem.1|0|o-6", "gold.1|0|o-5"};
    FakeStore store(state);
    store.Init();
    store.SetOwner("other", [](const SDK::Purchase&) { return false; });
    EXPECT_TRUE(seen.empty());
    Own(store);
    EXPECT_EQ(seen, std::vector<std::string>{"o-5:0"});  // once, though handed back twice
    EXPECT_EQ(state->unacknowledged, std::vector<std::string>{"gem.1|0|o-6"});
    store.RemoveOwner("gold");
    store.Answer("gold.1", 0, "o-7");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PurchaseBridgeTest, WithoutAStoreEveryPurchaseFails) {
    SDK::PurchaseBridge none;
    Own(none);
    none.Buy("gold.1");
    EXPECT_EQ(seen, std::vector<std::string>{":2"});
}

}  // namespace
