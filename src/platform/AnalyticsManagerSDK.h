#pragma once
// The analytics bridge. Only what the app frame calls exists so far.

namespace SDK {

// placeholder: the analytics events come with the platform bridges.
class AnalyticsManagerSDK {
public:
    virtual ~AnalyticsManagerSDK() = default;

    virtual void Init() {}
    // Counts the login days and reports them.
    virtual void OnLogin();
};

}  // namespace SDK
