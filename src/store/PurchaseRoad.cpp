#include "store/PurchaseRoad.h"

#include <csignal>
#include <memory>

#include "data/DBManager.h"
#include "data/DataStore.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ProgramSettings.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/popups/HudManager.h"

namespace {

const std::string kOrderTable = "player_purchase_order";
const std::string kBuyTable = "player_purchase_buy";
// Older files kept one promise a product here; moved into the buys at start.
const std::string kOneAProductTable = "player_purchase_promise";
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

// The buy's row; 0 when it could not be kept, and the buy goes on: its grant pays the product's
// default then.
int64_t KeepPromise(const std::string& productId, const PurchasePromise& promise) {
    auto& db = DBManager::Instance();
    if (db.executeUpdate("INSERT INTO " + kBuyTable + " (product_id, place, promise, made_at) VALUES (?, ?, ?, ?)",
                         {productId, promise.place, promise.ToText(), engine::DeviceClock::UtcNowSeconds()})) {
        auto rows = db.execute("SELECT last_insert_rowid() AS buy");
        if (rows && !rows->empty()) {
            const std::any& cell = rows->front().at("buy");
            if (const auto* wide = std::any_cast<int64_t>(&cell)) return *wide;
            if (const auto* narrow = std::any_cast<int>(&cell)) return *narrow;
        }
    }
    engine::Trace::Line("error", "the promise of " + productId + " not kept: " + db.LastError());
    return 0;
}

void ForgetPromise_PurchaseRoad(int64_t buy) {
    if (buy) DBManager::Instance().executeUpdate("DELETE FROM " + kBuyTable + " WHERE buy_id = ?", {buy});
}

// Each kept promise becomes a buy of its own, in the order they were made.
void MoveOneAProductPromises() {
    auto& db = DBManager::Instance();
    auto found = db.execute("SELECT 1 FROM player.sqlite_master WHERE type = 'table' AND name = ?", {kOneAProductTable});
    if (!found || found->empty()) return;
    const bool moved = db.executeUpdate("SAVEPOINT purchase_promises") &&
                       db.executeUpdate("INSERT INTO " + kBuyTable +
                                        " (product_id, place, promise, made_at) SELECT product_id, place, promise, "
                                        "made_at FROM player." + kOneAProductTable + " ORDER BY made_at") &&
                       db.executeUpdate("DROP TABLE player." + kOneAProductTable) &&
                       db.executeUpdate("RELEASE purchase_promises");
    if (moved) return;
    engine::Trace::Line("error", "the kept promises not moved: " + db.LastError());
    db.executeUpdate("ROLLBACK TO purchase_promises");
    db.executeUpdate("RELEASE purchase_promises");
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

// The payment goes through later: the player hears it is not lost.
void TellPending_PurchaseRoad() {
    HudManager::Instance().PopOneBtnCuStom(nullptr, "warn001", "purchase_pending", "Equip014", false);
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

PurchaseRoad::~PurchaseRoad() {
    for (auto& [product, buyer] : buyers_) engine::Routines::Stop(buyer.net);
}

void PurchaseRoad::Buy(const std::string& productId, const Finished& finished, const Promise& promise) {
    SDK::PurchaseBridge* store = Store_PurchaseRoad();
    if (!HasGrant(productId) || IsBuying(productId) || IsPending(productId) || !store) {
        Note_PurchaseRoad("buy '" + productId + "' refused: " +
                          (!HasGrant(productId)   ? "nothing grants it"
                           : IsBuying(productId)  ? "already buying"
                           : IsPending(productId) ? "its payment is still pending"
                                                  : "no store"));
        if (IsPending(productId) && HasGrant(productId)) TellPending_PurchaseRoad();
        if (finished) finished(false);
        return;
    }
    Buyer& buyer = buyers_[productId];
    buyer.finished = finished ? finished : [](bool) {};
    buyer.serial = ++serials_;
    buyer.buy = promise ? KeepPromise(productId, *promise) : 0;
    HudManager::Instance().PopWaitView();
    Note_PurchaseRoad("buy " + productId + (promise ? " (" + promise->Describe() + ")" : "") +
                      ": waiting for the store");
    const int serial = buyer.serial;
    // Started before the store is asked: a store answering at once finishes the buy and stops it.
    buyer.net = FrameWork::detail::StartOnRoot(SafetyNet(productId, serial));
    store->Buy(productId);
}

engine::Routine PurchaseRoad::SafetyNet(std::string productId, int serial) {
    co_await engine::WaitRealSeconds(kPendingAfter);
    EndPending(productId, serial);
}

void PurchaseRoad::EndPending(const std::string& productId, int serial) {
    auto it = buyers_.find(productId);
    if (it == buyers_.end() || it->second.serial != serial) return;
    Finished buyer = std::move(it->second.finished);
    pending_[productId] = it->second.buy;
    buyers_.erase(it);
    Note_PurchaseRoad("buy " + productId + ": no answer from the store, the payment is pending; its order pays "
                      "the buy's promise when the store hands it back");
    HudManager::Instance().HideWaitView();
    TellPending_PurchaseRoad();
    if (buyer) buyer(false);
}

PurchaseRoad::Promise PurchaseRoad::PromiseOf(const std::string& productId) const {
    return Oldest(productId).promise;
}

PurchaseRoad::Kept PurchaseRoad::Oldest(const std::string& productId) const {
    return Read("product_id = ?", productId, productId);
}

PurchaseRoad::Kept PurchaseRoad::PromiseFor(const std::string& productId) const {
    auto buyer = buyers_.find(productId);
    if (buyer == buyers_.end()) return Oldest(productId);
    if (!buyer->second.buy) return {};  // the open buy kept none: the default grant pays it
    return Read("buy_id = ?", buyer->second.buy, productId);
}

PurchaseRoad::Kept PurchaseRoad::Read(const std::string& where, const std::any& key, const std::string& productId) const {
    auto rows = DBManager::Instance().execute(
        "SELECT buy_id, place, promise FROM " + kBuyTable + " WHERE " + where + " ORDER BY buy_id LIMIT 1", {key});
    if (!rows || rows->empty()) return {};
    const auto& row = rows->front();
    Kept kept;
    if (const auto* wide = std::any_cast<int64_t>(&row.at("buy_id")))
        kept.buy = *wide;
    else if (const auto* narrow = std::any_cast<int>(&row.at("buy_id")))
        kept.buy = *narrow;
    const auto* place = std::any_cast<std::string>(&row.at("place"));
    const auto* text = std::any_cast<std::string>(&row.at("promise"));
    kept.promise = text ? PurchasePromise::FromText(place ? *place : "", *text) : std::nullopt;
    if (!kept.promise)
        engine::Trace::Line("error", "the promise of " + productId + " does not parse; the default grant pays");
    return kept;
}

void PurchaseRoad::Finish(const std::string& productId, bool granted) {
    auto it = buyers_.find(productId);
    if (it == buyers_.end()) return;
    Finished buyer = std::move(it->second.finished);
    engine::Routines::Stop(it->second.net);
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
            ForgetPromise_PurchaseRoad(buyers_.at(purchase.productId).buy);
        // A pending payment the store declined later: its order is gone, and the product for sale again.
        if (purchase.result != SDK::PurchaseResult::Unreadable && !IsBuying(purchase.productId) &&
            IsPending(purchase.productId)) {
            ForgetPromise_PurchaseRoad(pending_[purchase.productId]);
            pending_.erase(purchase.productId);
        }
        Finish(purchase.productId, false);
        return true;
    }
    pending_.erase(purchase.productId);  // the store handed its order back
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
    const Kept kept = PromiseFor(purchase.productId);
    const Promise& promise = kept.promise;
    if (promise) Note_PurchaseRoad(what + ": pays what " + promise->Describe());
    auto grantedNow = std::make_shared<bool>(false);  // a grant may also answer later
    auto open = std::make_shared<bool>(OpenGrant());  // the grant's transaction is still open
    const Grant run = grant->second;                  // the grant may replace itself
    const int64_t buy = kept.buy;
    run(purchase, promise, [this, purchase, what, grantedNow, open, buy](bool written) {
        if (!granting_.erase(purchase.orderId)) return;  // answered twice
        // A grant that answers later wrote outside the transaction; its record follows alone.
        if (written) ForgetPromise_PurchaseRoad(buy);  // paid: it goes with the order's record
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
    MoveOneAProductPromises();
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
