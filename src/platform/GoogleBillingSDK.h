#pragma once
// The Android sign-in and saved-game bridge: calls the host activity by method name; the host
// answers through the callbacks of the base.
#include <string>

#include "platform/BillingSDK.h"

namespace SDK {

class GoogleBillingSDK : public BillingSDK {
public:
    // "HandLogin" for a sign-in the player asked for, "Login" otherwise.
    void Login() override;
    // The host's "IsLogined"; a host failure reaches the caller.
    bool IsLogined() override;
    // "GetGameDataFromServer".
    void Download() override;
    // "SaveGameDataToServer" with the text's UTF-8 bytes.
    void Save(const std::string& SaveData) override;
};

}  // namespace SDK
