#include "platform/AdjustAndroidSDK.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace {

using engine::Host;

// An attribution event the host refuses is lost, never the flow that sent it.
void CallActivity(const std::string& method, const std::vector<Host::Value>& args) {
    try {
        Host::CallVoid(Host::kActivity, method, args);
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", "attribution " + method + " dropped: " + e.what());
    }
}

}  // namespace

void AdjustAndroidSDK::TraceEvent(const std::string& eventName, const std::string& token, const std::string& value) {
    CallActivity("TraceEvent", {eventName, token, value});
}

void AdjustAndroidSDK::OnEvent(const std::string& token) { CallActivity("OnEvent", {token}); }
