#pragma once
// The host bridge on Android: every call goes to the host by method name.
#include "platform/CommonClassBase.h"

namespace SDK {

class CommonAndroidClass : public CommonClassBase {
public:
    void ShootVibrate() override;
    void GetBangInfo() override;
    void CheckAppInstalled(int ident) override;
    std::string GetServerUrl() override;
    std::string GetArea() override;
    std::string GetDetailes(const std::string& sku) override;
    void GetDetailes(const std::string& sku, const TextCallback& action) override;
    void OpenInput(const std::string& text, const TextCallback& onValueChange,
                   const BoolCallback& onKeybordShowChange) override;
    void HideSplash() override;
    void RevocationUMP() override;
    void IsEU(const BoolCallback& callback) override;
};

// Never created: the game ships on Android only.
class CommonIosClass : public CommonClassBase {};

}  // namespace SDK
