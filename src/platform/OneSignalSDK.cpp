/*
 * Gives the base bridge an empty body, so posting through it does nothing.
 */
#include "platform/OneSignalSDK.h"

namespace SDK {

void OneSignalSDK::PostNotification(const std::string&, const std::string&, const std::string&, int64_t) {}

}  // namespace SDK
