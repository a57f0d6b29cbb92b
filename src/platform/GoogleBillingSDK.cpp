/*
 * Runs sign-in and saved-game requests as method calls on the host activity. The void calls go
 * through CallOrFail, which turns a HostError into the matching failure callback; IsLogined asks
 * the host directly and has no such fallback.
 */
#include "platform/GoogleBillingSDK.h"

#include <functional>

#include "platform/CloudSaveService.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace SDK {

namespace {

// A host call that fails ends like the host's own failure answer, so no wait indicator or pending
// save result is left hanging.
void CallOrFail(const std::string& method, const std::vector<engine::Host::Value>& args,
                const std::function<void()>& failed) {
    // Only HostError is turned into a failure; any other exception passes through to the caller.
    try {
        engine::Host::CallVoid(engine::Host::kActivity, method, args);
    } catch (const engine::HostError& error) {
        engine::Log::Error("GoogleBillingSDK: " + method + " failed: " + error.what());
        engine::Trace::Line("error", "host " + method + " failed");
        failed();
    }
}

}  // namespace

void GoogleBillingSDK::Login() {
    const bool manual =
        CloudSaveService::Instance().GetLoginType() == CloudSaveService::LoginType::ManualLogin;
    // If the host call throws, the callback runs before Login returns, so callers must be ready
    // for a failure during the call itself.
    CallOrFail(manual ? "HandLogin" : "Login", {}, [this] { LoginFailCallBack(""); });
}

bool GoogleBillingSDK::IsLogined() {
    return engine::Host::CallBool(engine::Host::kActivity, "IsLogined");
}

void GoogleBillingSDK::Download() {
    CallOrFail("GetGameDataFromServer", {}, [this] { DownloadRecordFileFauilCallBack(""); });
}

void GoogleBillingSDK::Save(const std::string& SaveData) {
    CallOrFail("SaveGameDataToServer", {engine::Host::Bytes{SaveData}},
               [this] { SaveFileFauilCallBack(""); });
}

}  // namespace SDK
