#include "platform/NetTimeService.h"

NetTimeService& NetTimeService::Instance() {
    static auto* instance = new NetTimeService();
    return *instance;
}

void NetTimeService::Init() {
    // placeholder: the server-time request routine and TimeUtil.SetServerTs come with the platform
    // bridges.
}

void NetTimeService::GetNetTime(std::function<void(const std::string&)> /*succ*/,
                                std::function<void(const std::string&)> fail) {
    // placeholder: the server-time request and its queued callbacks are not built yet.
    if (fail) fail("no net");
}
