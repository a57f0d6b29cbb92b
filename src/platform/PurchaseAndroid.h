#pragma once
// The store of the Android host: "Purchase", "AcknowledgePurchase" and "QueryPurchases" on the
// host activity. A failing call is an unfinished purchase, never a paid one.
#include "platform/PurchaseBridge.h"

class PurchaseAndroid : public SDK::PurchaseBridge {
public:
    void Init() override;
    void Buy(const std::string& productId) override;

protected:
    void AcknowledgeInStore(const std::string& orderId) override;
};
