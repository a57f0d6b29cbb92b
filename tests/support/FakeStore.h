#pragma once
// A platform store for the purchase bridge's tests: it keeps what was bought and not yet
// acknowledged across "restarts" (new bridges over the same state) and hands those back at Init,
// as the real store does.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/PurchaseBridge.h"

namespace test_support {

struct StoreState {
    std::vector<std::string> unacknowledged;  // completion texts "product|0|order"
    std::vector<std::string> buys;            // product ids asked for
    std::vector<std::string> acknowledged;    // order ids, in order
};

class FakeStore : public SDK::PurchaseBridge {
public:
    explicit FakeStore(std::shared_ptr<StoreState> state) : state_(std::move(state)) {}

    void Init() override {
        const auto held = state_->unacknowledged;
        for (const auto& text : held) OnPurchaseCallBack(text);
    }
    void Buy(const std::string& productId) override { state_->buys.push_back(productId); }
    // The store's answer to a purchase: a paid one stays unacknowledged until the game says so.
    void Answer(const std::string& productId, int result, const std::string& orderId) {
        const std::string text = productId + "|" + std::to_string(result) + "|" + orderId;
        if (result == 0) state_->unacknowledged.push_back(text);
        OnPurchaseCallBack(text);
    }

protected:
    void AcknowledgeInStore(const std::string& orderId) override {
        state_->acknowledged.push_back(orderId);
        std::erase_if(state_->unacknowledged, [&](const std::string& text) {
            return text.size() > orderId.size() && text.ends_with("|" + orderId);
        });
    }

private:
    std::shared_ptr<StoreState> state_;
};

}  // namespace test_support
