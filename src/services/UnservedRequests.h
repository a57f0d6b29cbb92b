#pragma once
// Requests sent to local services that are not built yet.
#include <string>
#include <vector>

#include "services/ServiceUtil.h"

// placeholder: the selling service; until it exists a sale is
// recorded and traced, and no answer comes back (neither routine runs, nothing changes).
class UnservedRequests {
public:
    struct Sent {
        std::string service;  // "<Class>.<method>"
        ServiceRequest request;
    };

    static void Record(const std::string& service, const ServiceRequest& request);
    static std::vector<Sent>& All();
};
