#include "platform/PurchaseBridge.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "platform/LoggedText.h"

namespace SDK {
namespace {

const std::string kGrantedKey = "PurchaseGrantedOrders";

void Note_PurchaseBridge(const std::string& text) {
    engine::Trace::Line("purchase", text);
}

std::string Describe_PurchaseBridge(const Purchase& p) {
    return p.productId + " order '" + p.orderId + "'";
}

// A result as the host writes it: digits only, without a sign or a leading zero ("-0" and "00"
// are no purchase).
bool ParseCode(const std::string& text, int& code) {
    if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1)) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    code = std::stoi(text);
    return true;
}

}  // namespace

// --- the store ---

void PurchaseBridge::Init() {}

void PurchaseBridge::Buy(const std::string& productId) {
    Note_PurchaseBridge("buy " + productId + ": no store on this platform");
    Complete({productId, PurchaseResult::Failed, ""});
}

void PurchaseBridge::Acknowledge(const std::string& orderId) {
    if (orderId.empty()) return;
    LoadGranted();
    // Remembered before the store hears of it: a lost acknowledgement brings the order back, and
    // it must then be known as granted.
    if (granted_.insert(orderId).second)
        engine::Settings::SetString(kGrantedKey, nlohmann::json(granted_).dump());
    Note_PurchaseBridge("acknowledge order '" + orderId + "'");
    AcknowledgeInStore(orderId);
}

void PurchaseBridge::AcknowledgeInStore(const std::string& /*orderId*/) {}

// --- owners ---

void PurchaseBridge::SetOwner(const std::string& name, Owner owner) {
    auto it = std::find_if(owners_.begin(), owners_.end(), [&](const auto& o) { return o.first == name; });
    if (it != owners_.end())
        it->second = std::move(owner);
    else
        owners_.emplace_back(name, std::move(owner));
    std::vector<Purchase> held;
    held.swap(unowned_);
    for (const auto& purchase : held)
        if (!Offer(purchase)) unowned_.push_back(purchase);
}

void PurchaseBridge::RemoveOwner(const std::string& name) {
    std::erase_if(owners_, [&](const auto& o) { return o.first == name; });
}

// --- from the host ---

void PurchaseBridge::OnPurchaseCallBack(const std::string& text) {
    const size_t first = text.find('|');
    const size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    const std::string productId = first == std::string::npos ? std::string() : text.substr(0, first);
    // Left unacknowledged, the store offers it again at the next start; the buy it answers still
    // ends, when it names a plain product.
    auto drop = [&](const std::string& why) {
        engine::Trace::Line("error", LoggedText::Of("purchase callback", text) + why);
        if (LoggedText::IsIdentifier(productId)) Complete({productId, PurchaseResult::Unreadable, ""});
    };
    int code = 0;
    if (second == std::string::npos || text.find('|', second + 1) != std::string::npos ||
        !ParseCode(text.substr(first + 1, second - first - 1), code) || first == 0)
        return drop(" does not parse; dropped");
    const std::string orderId = text.substr(second + 1);
    // The ids go into the trace, the player file and the device settings: a text no store writes
    // is refused here.
    if (!LoggedText::IsIdentifier(productId) || (!orderId.empty() && !LoggedText::IsIdentifier(orderId)))
        return drop(" names no plain product and order id; dropped");
    const PurchaseResult result = code == 0   ? PurchaseResult::Purchased
                                  : code == 1 ? PurchaseResult::Cancelled
                                              : PurchaseResult::Failed;
    Complete({productId, result, orderId});
}

void PurchaseBridge::Complete(const Purchase& purchase) {
    if (purchase.result == PurchaseResult::Purchased) {
        if (purchase.orderId.empty()) {
            // Nothing to grant or acknowledge, but the buy it answers ends.
            engine::Trace::Line("error", "purchase " + purchase.productId + " has no order id; dropped");
            Offer({purchase.productId, PurchaseResult::Unreadable, ""});
            return;
        }
        if (WasGranted(purchase.orderId)) {
            // Granted before: the store only asks again because it missed the acknowledgement. An
            // owner that takes it acknowledges it and ends a buy it answers.
            Note_PurchaseBridge(Describe_PurchaseBridge(purchase) + ": granted before");
            if (!Offer(purchase)) AcknowledgeInStore(purchase.orderId);
            return;
        }
    }
    Note_PurchaseBridge(Describe_PurchaseBridge(purchase) + ": " +
                        (purchase.result == PurchaseResult::Purchased    ? "purchased"
                         : purchase.result == PurchaseResult::Cancelled  ? "cancelled"
                         : purchase.result == PurchaseResult::Unreadable ? "unreadable, the buy ends"
                                                                         : "failed"));
    if (Offer(purchase)) return;
    if (purchase.result != PurchaseResult::Purchased) return;
    const bool held = std::any_of(unowned_.begin(), unowned_.end(),
                                  [&](const Purchase& p) { return p.orderId == purchase.orderId; });
    if (!held) unowned_.push_back(purchase);
    Note_PurchaseBridge(Describe_PurchaseBridge(purchase) + ": held until its owner is ready");
}

bool PurchaseBridge::Offer(const Purchase& purchase) {
    const auto owners = owners_;  // an owner may set or remove owners while it handles this
    for (const auto& [name, owner] : owners)
        if (owner && owner(purchase)) return true;
    return false;
}

bool PurchaseBridge::WasGranted(const std::string& orderId) const {
    LoadGranted();
    return granted_.count(orderId) > 0;
}

void PurchaseBridge::LoadGranted() const {
    if (grantedLoaded_) return;
    grantedLoaded_ = true;
    const auto stored = nlohmann::json::parse(engine::Settings::GetString(kGrantedKey, "[]"), nullptr, false);
    if (!stored.is_array()) {
        engine::Trace::Line("error", "the granted purchase list does not parse; starting empty");
        return;
    }
    for (const auto& id : stored)
        if (id.is_string()) granted_.insert(id.get<std::string>());
}

}  // namespace SDK
