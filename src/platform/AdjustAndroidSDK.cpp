#include "platform/AdjustAndroidSDK.h"

#include "platform/HostCall.h"

// An attribution event the host refuses is lost, never the flow that sent it.
void AdjustAndroidSDK::TraceEvent(const std::string& eventName, const std::string& token, const std::string& value) {
    SDK::CallActivityOrTrace("attribution", "TraceEvent", {eventName, token, value});
}

void AdjustAndroidSDK::OnEvent(const std::string& token) { SDK::CallActivityOrTrace("attribution", "OnEvent", {token}); }
