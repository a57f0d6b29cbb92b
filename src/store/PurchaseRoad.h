#pragma once
// The road every real-money purchase takes. The store is asked for the product; only its confirmed
// completion for that product grants, and each order id grants once: the order id is recorded in
// the player file in the grant's own transaction, so the grant and the memory of it commit
// together. The order is acknowledged only after that commit: a refused grant stays
// unacknowledged, the store hands the order back at the next start, and the product's own grant
// runs again then; an order handed back after a crash before its acknowledgement is known as
// granted. A completion that is not confirmed grants nothing and ends the buy. What the place of
// sale showed is fixed when the buy starts and kept in the player file, one promise a buy, until an
// order pays it: the store's answer to the open buy pays that buy's promise, an order no buy waits
// for (handed back later) the product's oldest (the product's default grant where none was kept). A
// grant that refuses after writing leaves the file and the managers as they were.
//
// A store that does not answer within the safety net (a payment still pending on the phone) ends the
// buy as pending: the wait view goes, the player is told, and the order pays the buy's promise when
// the store hands it back. Until then the product is not bought again: the store holds its order.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Routine.h"
#include "platform/PurchaseBridge.h"
#include "store/PurchasePromise.h"

class PurchaseRoad : public FrameWork::Singleton<PurchaseRoad> {
public:
    using Written = std::function<void(bool written)>;
    // What the place of sale showed; none for an order bought without one (an older build, another
    // device), which the product's default grant pays.
    using Promise = std::optional<PurchasePromise>;
    // Writes the goods of a confirmed order (the promise where there is one) and tells `written`
    // whether the write succeeded.
    using Grant = std::function<void(const SDK::Purchase& purchase, const Promise& promise, const Written& written)>;
    // The buyer hears true once the order was granted; false when it was not confirmed, the grant
    // was refused, or the product cannot be bought here.
    using Finished = std::function<void(bool granted)>;

    // Seconds of real time a buy waits for the store before it ends as pending.
    static constexpr float kPendingAfter = 30;

    ~PurchaseRoad();

    // --- products ---
    // Sets (or replaces) the grant of a product; it also serves the product's orders handed back at start.
    void SetGrant(const std::string& productId, Grant grant);
    void RemoveGrant(const std::string& productId);
    bool HasGrant(const std::string& productId) const;

    // --- buying ---
    // Asks the store for the product and shows the wait view until the buy ends; `finished` (may be
    // empty) hears how it ended (false when it ended pending). A product without a grant, one
    // already being bought, or one whose payment is pending is refused at once with false (the
    // pending one tells the player again). `promise` is what the place of sale showed: kept in the
    // player file beside the product's other open promises, it goes when the store says the buy
    // failed or was cancelled (an unreadable answer keeps it for the order the store may still hold).
    void Buy(const std::string& productId, const Finished& finished, const Promise& promise = std::nullopt);
    // The product's oldest open promise, the one an order handed back pays; none without one.
    Promise PromiseOf(const std::string& productId) const;
    bool IsBuying(const std::string& productId) const { return buyers_.count(productId) > 0; }
    // The product's buy ended pending in this run and the store has not handed its order back.
    bool IsPending(const std::string& productId) const { return pending_.count(productId) > 0; }

    // --- from the store ---
    // The road's side of the purchase bridge: takes the completions of products it has a grant or
    // a waiting buyer for.
    bool OnPurchase(const SDK::Purchase& purchase);
    // A confirmed order of a product with a grant: grants it unless the order id was granted
    // before, records the order id with the grant's writes, and acknowledges it once both were
    // committed. True when the grant answered at once that it was written.
    bool Confirm(const SDK::Purchase& purchase);
    // The store forgets the order.
    void Acknowledge(const std::string& orderId);

    // --- start ---
    // After the user data is loaded and the grants are set: joins the bridge, so orders the store
    // handed back at start are granted by their product now. A file that kept one promise a product
    // has them moved into its buys first.
    void GrantPendingAtStart();

    // --- orders granted (one list for every product, the gold pig's included) ---
    // From the player file's order record, this run's grants and the bridge's acknowledged cache.
    bool WasGranted(const std::string& orderId) const;
    void MarkGranted(const std::string& orderId);

    // --- crash tests ---
    // Runs between the grant's commit and the acknowledgement, in place of the stop the program
    // makes there when its setting "stop_before_acknowledge" is on.
    std::function<void()> stopBeforeAcknowledge;

private:
    struct Buyer {
        Finished finished;
        int64_t buy = 0;            // its promise's row in the player file; 0 for none
        int serial = 0;             // tells this buy from a later one of the product
        engine::RoutineHandle net;  // the safety net's wait
    };
    // A promise and the buy row that keeps it.
    struct Kept {
        int64_t buy = 0;  // 0: nothing kept
        Promise promise;
    };

    void Finish(const std::string& productId, bool granted);
    engine::Routine SafetyNet(std::string productId, int serial);
    void EndPending(const std::string& productId, int serial);
    // What pays an order of the product: the open buy's own promise, else the product's oldest.
    Kept PromiseFor(const std::string& productId) const;
    Kept Oldest(const std::string& productId) const;
    // The first buy row matching `where` (one placeholder, `key`).
    Kept Read(const std::string& where, const std::any& key, const std::string& productId) const;

    std::map<std::string, Grant> grants_;       // by product id
    std::map<std::string, Buyer> buyers_;       // open buys, by product id
    std::map<std::string, int64_t> pending_;    // products whose buy ended pending, their order not back
                                                // yet: the buy's promise row (0 for none)
    int serials_ = 0;                           // buys started this run
    std::set<std::string> granted_;             // order ids granted in this run
    std::set<std::string> granting_;            // order ids whose grant has not answered yet
};
