#pragma once
// The attribution bridge. Only what the app frame calls exists so far.

namespace SDK {

// placeholder: the attribution events by token come with the platform bridges.
class AdjustManagerSDK {
public:
    virtual ~AdjustManagerSDK() = default;

    // The launch event (value "1").
    virtual void LaunchEvent();
    // The launch-user event, once per device id.
    virtual void LaunchUser();
};

}  // namespace SDK
