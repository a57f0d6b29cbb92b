// The purchase bridge on the host's store: what it asks the store, and the store's memory of
// unacknowledged orders from one start to the next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "platform/DataFolderTest.h"
#include "platform/PurchaseAndroid.h"

namespace {

using engine::Host;

class PurchaseAndroidTest : public platformtest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        Host::Reset();
    }
    void TearDown() override {
        Host::Reset();
        engine::ProgramSettings::Set("purchase_result", nullptr);
        DataFolderTest::TearDown();
    }
    // Where the callback receiver stands: the host's answers since the last look go to `bridge`.
    void Deliver(SDK::PurchaseBridge& bridge) {
        const auto pending = Host::PendingCallbacks();
        for (size_t i = delivered_; i < pending.size(); ++i) {
            EXPECT_EQ(pending[i].method, "OnPurchaseResult");
            bridge.OnPurchaseCallBack(pending[i].text);
        }
        delivered_ = pending.size();
    }
    // The game ends before the host's answers arrive.
    void Lose() { delivered_ = Host::PendingCallbacks().size(); }
    // Grants every purchase of "gold.1"; acknowledges when `acknowledge`.
    void Own(SDK::PurchaseBridge& bridge, bool acknowledge) {
        bridge.SetOwner("gold", [this, &bridge, acknowledge](const SDK::Purchase& p) {
            seen.push_back(p.orderId + ":" + std::to_string(static_cast<int>(p.result)));
            if (acknowledge && p.result == SDK::PurchaseResult::Purchased) bridge.Acknowledge(p.orderId);
            return true;
        });
    }

    std::vector<std::string> seen;

private:
    size_t delivered_ = 0;
};

TEST_F(PurchaseAndroidTest, AnOrderNotAcknowledgedComesBackAtTheNextStartAndOnlyThatOne) {
    {
        PurchaseAndroid store;
        Own(store, true);
        store.Buy("gold.1");
        Deliver(store);
    }
    {
        PurchaseAndroid crashed;  // bought, but the game ends before it hears so
        crashed.Buy("gold.1");
        Lose();
    }
    PurchaseAndroid next;
    Own(next, true);
    next.Init();
    Deliver(next);
    EXPECT_EQ(seen, (std::vector<std::string>{"GPA.1:0", "GPA.2:0"}));
    EXPECT_EQ(Host::CallCount("AcknowledgePurchase"), 2);
    next.Init();
    Deliver(next);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PurchaseAndroidTest, ACancelledOrFailingPurchaseCompletesAsNothingBought) {
    PurchaseAndroid store;
    Own(store, true);
    engine::ProgramSettings::Set("purchase_result", "1");
    store.Buy("gold.1");
    Deliver(store);
    Host::SetFailing("Purchase");
    store.Buy("gold.1");
    EXPECT_EQ(seen, (std::vector<std::string>{":1", ":2"}));
    EXPECT_EQ(Host::CallCount("AcknowledgePurchase"), 0);
}

}  // namespace
