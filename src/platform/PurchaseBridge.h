#pragma once
// Real-money purchases through the platform's store. A purchase completes later, as the host's
// "PurchaseCallBack" ("product id|result|order id"); the completion goes to the owner of the
// product, which grants it and then acknowledges the order. The store hands an unacknowledged
// purchase back at the next start, so nothing paid for is lost; an order granted once is never
// granted again. The base stands in where there is no store: every purchase fails.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SDK {

// Unreadable is no host code: a callback that does not parse ends the buy of its product as
// failed, while the store may still hold an order of it for the next start's query.
enum class PurchaseResult { Purchased = 0, Cancelled = 1, Failed = 2, Unreadable = 3 };

struct Purchase {
    std::string productId;
    PurchaseResult result = PurchaseResult::Failed;
    std::string orderId;
};

class PurchaseBridge {
public:
    // True when the purchase is this owner's to handle (its product).
    using Owner = std::function<bool(const Purchase&)>;

    virtual ~PurchaseBridge() = default;

    // --- the store ---
    // At start: asks the store again for the purchases not acknowledged yet.
    virtual void Init();
    // Asks the store to buy the product; the completion comes to its owner.
    virtual void Buy(const std::string& productId);
    // After the order was granted: the store forgets it, and the game never grants it again.
    void Acknowledge(const std::string& orderId);

    // --- owners ---
    // Sets (or replaces) the owner under `name`; purchases held for want of an owner are offered now.
    void SetOwner(const std::string& name, Owner owner);
    void RemoveOwner(const std::string& name);

    // --- from the host ---
    // "product id|result|order id", result 0 purchased, 1 cancelled, any other number failed; a
    // result written otherwise ("-0", "00", "+1") is a refused callback, which still ends the open
    // buy of the product it names (as Unreadable).
    void OnPurchaseCallBack(const std::string& text);
    // A completion, whether from the host or the base's own failure. An order acknowledged before
    // goes to the owners too, which must not grant it again (WasGranted) but end a buy it answers
    // and acknowledge it; without an owner the bridge acknowledges it again itself.
    void Complete(const Purchase& purchase);

    // Orders acknowledged on this device (kept in the device settings). Only a cache: the owner
    // records each order with its grant, since a crash between the grant and the acknowledgement
    // leaves this list without it.
    bool WasGranted(const std::string& orderId) const;

protected:
    // The host's side of an acknowledgement; the base has no store to tell.
    virtual void AcknowledgeInStore(const std::string& orderId);

private:
    bool Offer(const Purchase& purchase);
    void LoadGranted() const;

    std::vector<std::pair<std::string, Owner>> owners_;
    std::vector<Purchase> unowned_;  // paid for, but no owner took them yet
    mutable std::set<std::string> granted_;
    mutable bool grantedLoaded_ = false;
};

}  // namespace SDK
