#pragma once
// The weapon push package: after a battle of the main, blacklist or raid mode, one weapon to offer
// at a discount: one the player cannot yet afford after a win, one not owned after a loss. Each
// weapon is offered once per device. Owns the type-1003 record.
#include <optional>
#include <vector>

#include "data/records/WeaponRecords.h"
#include "store/PackageBase.h"

namespace Package {

class PackageMonetaryFund;

class PackagePushWeapon : public PackageBase {
public:
    PackagePushWeapon() { PackageType = E_Package::PushWeapon; }

    // --- the package ---
    void Init() override;
    // Counts a win and chooses a weapon; whether one was chosen.
    bool OnPlace(E_PushPlace place, const MaybeOptions& options) override;
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    // Not supported: nothing calls it.
    void RewardPackage() override;
    void Buy(const ResultCallback& /*result*/, const MaybeOptions& /*options*/) override {}

    // --- the offer ---
    // [chosen (bool), the weapon (const WeaponInfo*, null when none), its price factor (float)];
    // a chosen weapon is marked as offered and the choice is consumed.
    virtual Options GetIsNeedPopPackage();
    // Writes the offered weapons to the device.
    void SavePushedWeapon();

    // --- state ---
    std::optional<PMS_PushWeapon> PMS;
    std::vector<int> mWeaponsPushed;                  // offered on this device, in order
    const Wexlo::WeaponInfo* mWeaponPush = nullptr;  // chosen and not yet shown
    float mWeaponPushOff = 1;                         // its price factor; 1 when none
    PackageMonetaryFund* fund = nullptr;

private:
    void Save() { UpdateSaveData(*PMS, nullptr); }
    int PlayerLevel() const;
    // Takes the weapon; true when the catalogue knows it (else the row's walk ends).
    bool Choose(int weaponId, float discount);
};

}  // namespace Package
