#include "platform/AnalyticsManagerSDK.h"

#include "engine/core/Log.h"

namespace SDK {

void AnalyticsManagerSDK::OnLogin() {
    // placeholder: the login-day counters and their report come with the platform bridges.
    engine::Trace::Line("host", "analytics OnLogin");
}

void AnalyticsManagerSDK::SendEvent(const std::string& name) {
    engine::Trace::Line("host", "analytics " + name);
}

}  // namespace SDK
