/*
 * Traces each request as one line and keeps a copy in a list that lasts for the whole run.
 */
#include "services/UnservedRequests.h"

#include "engine/core/Log.h"

void UnservedRequests::Record(const std::string& service, const ServiceRequest& request) {
    std::string text = service + " {";
    bool first = true;
    for (const auto& [name, value] : request) {
        // Two parameters read as "a=1, b=2".
        text += (first ? "" : ", ") + name + "=" + value;
        first = false;
    }
    engine::Trace::Line("service", text + "} -> not served yet");
    All().push_back({service, request});
}

std::vector<UnservedRequests::Sent>& UnservedRequests::All() {
    // Allocated once and not deleted, so returned references stay valid.
    static auto* sent = new std::vector<Sent>();
    return *sent;
}
