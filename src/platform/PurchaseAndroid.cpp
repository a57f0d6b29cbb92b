#include "platform/PurchaseAndroid.h"

#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace {

// False when the host failed; the caller decides what an unfinished call means.
bool Call_PurchaseAndroid(const std::string& method, const std::vector<engine::Host::Value>& args = {}) {
    try {
        engine::Host::CallVoid(engine::Host::kActivity, method, args);
        return true;
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", "store " + method + " failed (" + e.what() + ")");
        return false;
    }
}

}  // namespace

void PurchaseAndroid::Init() {
    // The answers arrive as completions, held until their owners are ready.
    Call_PurchaseAndroid("QueryPurchases");
}

void PurchaseAndroid::Buy(const std::string& productId) {
    if (!Call_PurchaseAndroid("Purchase", {productId}))
        Complete({productId, SDK::PurchaseResult::Failed, ""});
}

void PurchaseAndroid::AcknowledgeInStore(const std::string& orderId) {
    // Unheard, the store hands the order back at the next start, and it is known as granted then.
    Call_PurchaseAndroid("AcknowledgePurchase", {orderId});
}
