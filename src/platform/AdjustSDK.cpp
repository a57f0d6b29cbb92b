#include "platform/AdjustSDK.h"

namespace SDK {

void AdjustSDK::TraceEvent(const std::string& /*eventName*/, const std::string& /*token*/, const std::string& /*value*/) {}

void AdjustSDK::OnEvent(const std::string& /*token*/) {}

}  // namespace SDK
