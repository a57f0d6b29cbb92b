#pragma once
// The weapon push package: after a battle, a discounted weapon the player cannot yet afford.
#include "store/PackageBase.h"

namespace Package {

// placeholder: the offer itself (its record, countdown, pushes and purchase) comes with its package;
// until then it stays disabled and never acts at a push place.
class PackagePushWeapon : public PackageBase {
public:
    PackagePushWeapon() { PackageType = E_Package::PushWeapon; }
    void Init() override {}
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    // [offer present (bool), WeaponInfo, discount factor (float)]; asking marks the weapon as offered.
    // placeholder: the offer comes with its package; until then there is never one.
    virtual Options GetIsNeedPopPackage() { return Options{std::any(false)}; }
};

}  // namespace Package
