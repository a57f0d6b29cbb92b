#pragma once
// The attribution bridge: each event goes to the host by name with its token and one value text.
// This base sends nothing; the Android bridge makes the host calls.
#include <string>

namespace SDK {

class AdjustSDK {
public:
    virtual ~AdjustSDK() = default;

    virtual void TraceEvent(const std::string& eventName, const std::string& token, const std::string& value);
    virtual void OnEvent(const std::string& token);
};

// The iOS bridge: nothing to override, and nothing creates it on this platform.
class AdjustSDKIOS : public AdjustSDK {};

}  // namespace SDK
