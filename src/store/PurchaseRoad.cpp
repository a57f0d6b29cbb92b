#include "store/PurchaseRoad.h"

#include <csignal>
#include <memory>

#include "data/DBManager.h"
#include "data/DataStore.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ProgramSettings.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/popups/HudManager.h"

namespace {

const std::string kOrderTable = "player_purchase_order";
const std::string kPromiseTable = "player_purchase_promise";
const std::string kGrantSavepoint = "purchase_grant";

// The grant's writes and its order record commit together: the grant's sync blocks nest in it.
// The rows its blocks announce are noted, so the managers can follow a rollback.
bool OpenGrant() {
    if (!DBManager::Instance().executeUpdate("SAVEPOINT " + kGrantSavepoint)) return false;
    DataStore::Instance().NoteAnnounced(true);
    return true;
}

// The managers heard the grant's writes as they were made: they hear the file's rows again.
void UndoGrant() {
    auto& db = DBManager::Instance();
    db.executeUpdate("ROLLBACK TO " + kGrantSavepoint);
    db.executeUpdate("RELEASE " + kGrantSavepoint);
    DataStore::Instance().AnnounceNotedAgain();
}

bool CommitGrant() {
    auto& db = DBManager::Instance();
    if (db.executeUpdate("RELEASE " + kGrantSavepoint)) {
        DataStore::Instance().NoteAnnounced(false);
        return true;
    }
    engine::Trace::Line("error", "purchase grant not committed: " + db.LastError());
    UndoGrant();
    return false;
}

bool RecordOrder(const SDK::Purchase& p) {
    auto& db = DBManager::Instance();
    if (db.executeUpdate("INSERT INTO " + kOrderTable + " (order_id, product_id, granted_at) VALUES (?, ?, ?)",
                         {p.orderId, p.productId, engine::DeviceClock::UtcNowSeconds()}))
        return true;
    engine::Trace::Line("error", "order '" + p.orderId + "' not recorded: " + db.LastError());
    return false;
}

void KeepPromise(const std::string& productId, const PurchasePromise& promise) {
    auto& db = DBManager::Instance();
    if (!db.executeUpdate("REPLACE INTO " + kPromiseTable + " (product_id, place, promise, made_at) VALUES (?, ?, ?, ?)",
                          {productId, promise.place, promise.ToText(), engine::DeviceClock::UtcNowSeconds()}))
        // The buy goes on: its grant pays the product's default then.
        engine::Trace::Line("error", "the promise of " + productId + " not kept: " + db.LastError());
}

// The program's crash test stops the process between the grant's commit and the
// acknowledgement, and kills it there.
void StopBeforeAcknowledgeWhenAsked() {
    if (engine::ProgramSettings::GetBool("stop_before_acknowledge")) std::raise(SIGSTOP);
}

void Note_PurchaseRoad(const std::string& text) {
    engine::Trace::Line("purchase", text);
}

// Null before the SDK manager has built its bridges.
SDK::PurchaseBridge* Store_PurchaseRoad() {
    return SDK::FalcrestSDKMgr::GetInstance().MyPurchase.get();
}

std::string Describe_PurchaseRoad(const SDK::Purchase& p) {
    return p.productId + " order '" + p.orderId + "'";
}

}  // namespace

// --- products ---

void PurchaseRoad::SetGrant(const std::string& productId, Grant grant) {
    if (productId.empty() || !grant) return;
    grants_[productId] = std::move(grant);
}

void PurchaseRoad::RemoveGrant(const std::string& productId) {
    grants_.erase(productId);
}

bool PurchaseRoad::HasGrant(const std::string& productId) const {
    return grants_.count(productId) > 0;
}

// --- buying ---

void PurchaseRoad::Buy(const std::string& productId, const Finished& finished, const Promise& promise) {
    SDK::PurchaseBridge* store = Store_PurchaseRoad();
    if (!HasGrant(productId) || IsBuying(productId) || !store) {
        Note_PurchaseRoad("buy '" + productId + "' refused: " +
                          (!HasGrant(productId)  ? "nothing grants it"
                           : IsBuying(productId) ? "already buying"
                                                 : "no store"));
        if (finished) finished(false);
        return;
    }
    buyers_[productId] = finished ? finished : [](bool) {};
    HudManager::Instance().PopWaitView();
    if (promise)
        KeepPromise(productId, *promise);
    else
        ForgetPromise(productId);  // an earlier buy's promise is not this one's
    Note_PurchaseRoad("buy " + productId + (promise ? " (" + promise->Describe() + ")" : "") +
                      ": waiting for the store");
    store->Buy(productId);
}

PurchaseRoad::Promise PurchaseRoad::PromiseOf(const std::string& productId) const {
    auto rows = DBManager::Instance().execute("SELECT place, promise FROM " + kPromiseTable + " WHERE product_id = ?",
                                              {productId});
    if (!rows || rows->empty()) return std::nullopt;
    const auto* place = std::any_cast<std::string>(&rows->front().at("place"));
    const auto* text = std::any_cast<std::string>(&rows->front().at("promise"));
    auto promise = text ? PurchasePromise::FromText(place ? *place : "", *text) : std::nullopt;
    if (!promise) engine::Trace::Line("error", "the promise of " + productId + " does not parse; the default grant pays");
    return promise;
}

void PurchaseRoad::ForgetPromise(const std::string& productId) {
    DBManager::Instance().executeUpdate("DELETE FROM " + kPromiseTable + " WHERE product_id = ?", {productId});
}

void PurchaseRoad::Finish(const std::string& productId, bool granted) {
    auto it = buyers_.find(productId);
    if (it == buyers_.end()) return;
    Finished buyer = std::move(it->second);
    buyers_.erase(it);
    HudManager::Instance().HideWaitView();
    if (buyer) buyer(granted);
}

// --- from the store ---

bool PurchaseRoad::OnPurchase(const SDK::Purchase& purchase) {
    // An order granted before is acknowledged whatever grants its product now (the gold pig's
    // product changes with its level): unacknowledged, the store would refund what was paid.
    const bool paid = purchase.result == SDK::PurchaseResult::Purchased && !purchase.orderId.empty();
    if (paid && WasGranted(purchase.orderId)) {
        Confirm(purchase);
        return true;
    }
    if (!HasGrant(purchase.productId) && !IsBuying(purchase.productId)) return false;
    if (purchase.result != SDK::PurchaseResult::Purchased) {
        Note_PurchaseRoad(Describe_PurchaseRoad(purchase) + ": not confirmed, nothing granted");
        // A store that said no holds no order; an unreadable answer may leave one for the next start.
        if (purchase.result != SDK::PurchaseResult::Unreadable && IsBuying(purchase.productId))
            ForgetPromise(purchase.productId);
        Finish(purchase.productId, false);
        return true;
    }
    if (!HasGrant(purchase.productId)) {
        // The grant went away while the store was asked: left unacknowledged for a later start.
        Note_PurchaseRoad(Describe_PurchaseRoad(purchase) + ": nothing grants it now");
        Finish(purchase.productId, false);
        return true;
    }
    Confirm(purchase);
    return true;
}

bool PurchaseRoad::Confirm(const SDK::Purchase& purchase) {
    const std::string what = Describe_PurchaseRoad(purchase);
    if (purchase.result != SDK::PurchaseResult::Purchased || purchase.orderId.empty()) {
        Note_PurchaseRoad(what + ": not a confirmed order, nothing granted");
        Finish(purchase.productId, false);
        return false;
    }
    if (WasGranted(purchase.orderId)) {
        // Granted before: the store only asks again because it missed the acknowledgement.
        Note_PurchaseRoad(what + ": granted before; a buy it answers ends");
        Acknowledge(purchase.orderId);
        Finish(purchase.productId, false);
        return false;
    }
    auto grant = grants_.find(purchase.productId);
    if (grant == grants_.end() || granting_.count(purchase.orderId)) {
        Note_PurchaseRoad(what + (grant == grants_.end() ? ": nothing grants it" : ": being granted"));
        if (grant == grants_.end()) Finish(purchase.productId, false);
        return false;
    }
    granting_.insert(purchase.orderId);
    const Promise promise = PromiseOf(purchase.productId);
    if (promise) Note_PurchaseRoad(what + ": pays what " + promise->Describe());
    auto grantedNow = std::make_shared<bool>(false);  // a grant may also answer later
    auto open = std::make_shared<bool>(OpenGrant());  // the grant's transaction is still open
    const Grant run = grant->second;                  // the grant may replace itself
    run(purchase, promise, [this, purchase, what, grantedNow, open](bool written) {
        if (!granting_.erase(purchase.orderId)) return;  // answered twice
        // A grant that answers later wrote outside the transaction; its record follows alone.
        if (written) ForgetPromise(purchase.productId);  // paid: it goes with the order's record
        if (written && !RecordOrder(purchase)) {
            written = false;
            if (*open) UndoGrant();  // a grant without its record would pay again
            *open = false;
        }
        if (*open) {
            // A refused grant leaves nothing of what it wrote before refusing.
            if (written)
                written = CommitGrant();
            else
                UndoGrant();
            *open = false;
        }
        if (!written) {
            // Unacknowledged, the store hands the order back at the next start.
            Note_PurchaseRoad(what + ": grant refused, left for the next start");
            Finish(purchase.productId, false);
            return;
        }
        if (stopBeforeAcknowledge)
            stopBeforeAcknowledge();
        else
            StopBeforeAcknowledgeWhenAsked();
        *grantedNow = true;
        MarkGranted(purchase.orderId);
        Note_PurchaseRoad(what + ": granted");
        Acknowledge(purchase.orderId);
        Finish(purchase.productId, true);
    });
    // Not answered yet: what the grant wrote so far stays, as it would without the transaction.
    if (*open) {
        CommitGrant();
        *open = false;
    }
    return *grantedNow;
}

void PurchaseRoad::Acknowledge(const std::string& orderId) {
    if (auto* store = Store_PurchaseRoad()) store->Acknowledge(orderId);
}

// --- start ---

void PurchaseRoad::GrantPendingAtStart() {
    if (auto* store = Store_PurchaseRoad())
        store->SetOwner("PurchaseRoad", [this](const SDK::Purchase& p) { return OnPurchase(p); });
}

// --- orders granted ---

bool PurchaseRoad::WasGranted(const std::string& orderId) const {
    if (granted_.count(orderId)) return true;
    // The player file is the record; the bridge's device list only caches what it acknowledged.
    auto rows = DBManager::Instance().execute("SELECT 1 FROM " + kOrderTable + " WHERE order_id = ?", {orderId});
    if (rows && !rows->empty()) return true;
    const SDK::PurchaseBridge* store = SDK::FalcrestSDKMgr::GetInstance().MyPurchase.get();
    return store && store->WasGranted(orderId);
}

void PurchaseRoad::MarkGranted(const std::string& orderId) {
    if (!orderId.empty()) granted_.insert(orderId);
}
