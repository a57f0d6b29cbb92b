/*
 * Forwards each call to the Android host by target and method name, so a name here must match the
 * host's method exactly. Calls with a callback first store it through the base class, since the
 * host call itself carries only plain arguments.
 */
#include "platform/CommonAndroidClass.h"

#include "engine/device/Host.h"

namespace SDK {
namespace {

using engine::Host;

}  // namespace

void CommonAndroidClass::ShootVibrate() { Host::CallVoid(Host::kActivity, "ShootVibrate"); }

void CommonAndroidClass::GetBangInfo() { Host::CallVoid(Host::kActivity, "GetBangInfo"); }

void CommonAndroidClass::CheckAppInstalled(int ident) {
    // The cast fixes the argument as a 32-bit integer, the width of a Java int.
    Host::CallVoid(Host::kCommonClass, "CheckAppInstalled", {int32_t(ident)});
}

std::string CommonAndroidClass::GetServerUrl() { return Host::CallString(Host::kCommonClass, "GetServerUrl"); }

std::string CommonAndroidClass::GetArea() { return Host::CallString(Host::kCommonClass, "GetArea"); }

std::string CommonAndroidClass::GetDetailes(const std::string& sku) {
    return Host::CallString(Host::kActivity, "GetDetailes", {sku});
}

void CommonAndroidClass::GetDetailes(const std::string& sku, const TextCallback& action) {
    // Stored under its sku before the host is asked, so an early price finds its callback.
    KeepPriceCallback(sku, action);
    Host::Invoke(Host::kActivity, "GetDetailes", {sku});  // the price comes as "ProductDetailes"
}

void CommonAndroidClass::OpenInput(const std::string& text, const TextCallback& onValueChange,
                                   const BoolCallback& onKeybordShowChange) {
    // The base call comes first, so both callbacks are in place before the host opens the input.
    CommonClassBase::OpenInput(text, onValueChange, onKeybordShowChange);
    Host::CallVoid(Host::kActivity, "OpenInput", {text});
}

void CommonAndroidClass::HideSplash() { Host::CallVoid(Host::kActivity, "HideSplash"); }

void CommonAndroidClass::RevocationUMP() { Host::CallVoid(Host::kCommonClass, "RevocationUMP"); }

void CommonAndroidClass::IsEU(const BoolCallback& callback) {
    CommonClassBase::IsEU(callback);
    Host::CallVoid(Host::kCommonClass, "IsEU");
}

}  // namespace SDK
