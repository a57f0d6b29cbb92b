/*
 * Passes a reminder to the host's "Post" by position, so the argument order matters.
 */
#include "platform/OneSignalAndroidSDK.h"

#include "platform/HostCall.h"

void OneSignalAndroidSDK::PostNotification(const std::string& lan, const std::string& message,
                                           const std::string& title, int64_t delay) {
    SDK::CallActivityOrTrace("notification", "Post", {lan, message, title, delay});
}
