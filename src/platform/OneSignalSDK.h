#pragma once
// The local-notification bridge: the host posts a reminder `delay` seconds from now. This base posts
// nothing (a platform without its own bridge stays silent); the Android bridge makes the host call.
#include <cstdint>
#include <string>

namespace SDK {

class OneSignalSDK {
public:
    virtual ~OneSignalSDK() = default;

    // `lan` a language code, `message` and `title` the texts shown, `delay` seconds from now.
    virtual void PostNotification(const std::string& lan, const std::string& message, const std::string& title,
                                  int64_t delay);
};

// The iOS bridge: nothing to override, and nothing creates it on this platform.
class OneSignalSDKIOS : public OneSignalSDK {};

}  // namespace SDK
