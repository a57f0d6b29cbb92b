#pragma once
// The notification bridge of the Android host: "Post" on the host activity. A failing host call is
// traced and dropped; a reminder never breaks the claim, the entry or the upgrade that posts it.
#include <cstdint>
#include <string>

#include "platform/OneSignalSDK.h"

class OneSignalAndroidSDK : public SDK::OneSignalSDK {
public:
    void PostNotification(const std::string& lan, const std::string& message, const std::string& title,
                          int64_t delay) override;
};
