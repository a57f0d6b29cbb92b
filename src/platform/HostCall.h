#pragma once
// One fire-and-forget call on the host activity: a host error is traced under `what` and dropped.
#include <string>
#include <vector>

#include "engine/device/Host.h"

namespace SDK {

void CallActivityOrTrace(const std::string& what, const std::string& method,
                         const std::vector<engine::Host::Value>& args);

}  // namespace SDK
