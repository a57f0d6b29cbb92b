#pragma once
// The analytics bridge. Only what the app frame calls exists so far.
#include <string>

namespace SDK {

// placeholder: the analytics events come with the platform bridges.
class AnalyticsManagerSDK {
public:
    virtual ~AnalyticsManagerSDK() = default;

    virtual void Init() {}
    // Counts the login days and reports them.
    virtual void OnLogin();
    // A named event without parameters.
    virtual void SendEvent(const std::string& name);
};

}  // namespace SDK
