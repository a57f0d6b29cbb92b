/*
 * Catches only HostError, so other exceptions still reach the caller, and returns nothing that
 * tells a dropped call from a delivered one.
 */
#include "platform/HostCall.h"

#include "engine/core/Log.h"

namespace SDK {

void CallActivityOrTrace(const std::string& what, const std::string& method,
                         const std::vector<engine::Host::Value>& args) {
    try {
        engine::Host::CallVoid(engine::Host::kActivity, method, args);
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", what + " " + method + " dropped: " + e.what());
    }
}

}  // namespace SDK
