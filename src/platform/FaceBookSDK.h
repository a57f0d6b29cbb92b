#pragma once
// The sharing bridge: the host shares a link. This base shares nothing; the Android bridge makes the
// host call.
#include <string>

namespace SDK {

class FaceBookSDK {
public:
    virtual ~FaceBookSDK() = default;

    virtual void Share(const std::string& url);
};

// The iOS bridge: nothing to override, and nothing creates it on this platform.
class FaceBookSDKIOS : public FaceBookSDK {};

}  // namespace SDK
