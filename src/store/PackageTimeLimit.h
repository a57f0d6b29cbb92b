#pragma once
// The time-limited package: a weapon pack of the newest chapter with a countdown in chapter 1.
#include "store/PackageBase.h"

namespace Package {

// placeholder: the offer itself (its record, countdown, pushes and purchase) comes with its package;
// until then it stays disabled and never acts at a push place.
class PackageTimeLimit : public PackageBase {
public:
    PackageTimeLimit() { PackageType = E_Package::TimeLimit; }
    void Init() override {}
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    // placeholder: the guide to the package comes with its package; nothing opens yet.
    void PopPackageGuide() {}
};

}  // namespace Package
