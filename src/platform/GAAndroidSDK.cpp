/*
 * Forwards analytics reports to methods of the host activity. The three public methods only choose
 * the method name and pack the arguments in order; Report_GAAndroidSDK makes the call and deals
 * with a host error.
 */
#include "platform/GAAndroidSDK.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace {

// Looks the activity up afresh for every report. A host that fails costs this one report only.
void Report_GAAndroidSDK(const std::string& method, const std::vector<engine::Host::Value>& args) {
    // Only HostError is caught; another kind of exception still reaches the caller.
    try {
        engine::Host::CallVoid(engine::Host::kActivity, method, args);
    } catch (const engine::HostError& e) {
        // The line names the method and the error text but not the event's arguments.
        engine::Trace::Line("error", "analytics " + method + " failed (" + e.what() + "); event dropped");
    }
}

}  // namespace

void GAAndroidSDK::AddDesignEvents(const std::string& eventName, float eventValue) {
    Report_GAAndroidSDK("addDesignEventWithEventId", {eventName, eventValue});
}

void GAAndroidSDK::AddProgressionEvents(int gAProgressionStatus, const std::string& chapter,
                                        const std::string& model, const std::string& stageLevel) {
    // The arguments are passed by position, so their order has to stay that of the host method.
    Report_GAAndroidSDK("addProgressionEvent",
                        {static_cast<int32_t>(gAProgressionStatus), chapter, model, stageLevel});
}

void GAAndroidSDK::AddResourceEvents(int gAResourceFlowType, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
    // The amount goes third, between the currency and the item type.
    Report_GAAndroidSDK("addResourceEvent",
                        {static_cast<int32_t>(gAResourceFlowType), currency, amount, itemType, itemId});
}
