#pragma once
// The attribution bridge of the Android host: both calls go to the host activity by method name.
// A failing host call drops the event with an error line; attribution never stops a game flow.
#include <string>

#include "platform/AdjustSDK.h"

class AdjustAndroidSDK : public SDK::AdjustSDK {
public:
    void TraceEvent(const std::string& eventName, const std::string& token, const std::string& value) override;
    void OnEvent(const std::string& token) override;
};
