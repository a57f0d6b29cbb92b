#pragma once
// The bridge of the second analytics service. Nothing reports through it; the SDK manager keeps
// one base object, and the platform variants are never created.
namespace SDK {

class UmengSDK {
public:
    virtual ~UmengSDK() = default;
};

class UmengSDKIOS : public UmengSDK {};

}  // namespace SDK

class UmengAndroidSDK : public SDK::UmengSDK {};
