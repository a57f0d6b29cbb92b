#pragma once
// The re-login package: one offer a day on the main lobby page, in turn from "PushPromotion".
#include "store/PackageBase.h"

namespace Package {

// placeholder: the offer itself (its record, countdown, pushes and purchase) comes with its package;
// until then it stays disabled and never acts at a push place.
class PackageReLogin : public PackageBase {
public:
    PackageReLogin() { PackageType = E_Package::ReLogin; }
    void Init() override {}
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
};

}  // namespace Package
