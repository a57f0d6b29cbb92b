#pragma once
// The time-limited package: a weapon pack of the newest unlocked chapter, sold as product 302 once
// the stage after its promotion's stage is unlocked, renewed by every newer chapter, counting down
// in chapter 1. Owns the type-1001 record.
#include <optional>
#include <vector>

#include "data/records/WeaponRecords.h"
#include "store/PackageBase.h"

namespace Package {

class PackageTimeLimit : public PackageBase {
public:
    static constexpr int RechargeId = 302;

    PackageTimeLimit() { PackageType = E_Package::TimeLimit; }
    ~PackageTimeLimit() override;

    // --- the package ---
    void Init() override;
    // Enabled, a weapon on offer and the player does not own it.
    bool IsEnable() override;
    bool IsCountDown() const { return mIsCountDown; }
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    // After a completed purchase: result(false), then bought and disabled; the goods come with the
    // purchase's own grant.
    void Buy(const ResultCallback& result, const MaybeOptions& options) override;

    // --- the win page ---
    // Opens the guide to the store once, when armed and the newcomer tutorial is over; whether it
    // was armed. Disarms in every case.
    bool PopPackageGuide();

    // --- offers ---
    void RegisterMsg();
    MaybeOptions OnGameSuc(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnWeaponUnlockChange(bool hasCallBack, const MaybeOptions& options);
    // A fresh offer for the newest chapter.
    void GetNewPackage();
    void StartCoundDown();
    // Saves the record; on success takes the role manager's copy and then calls back.
    void UpdateSaveDate(const PMS_TimeLimit& record, const ResultCallback& callback);
    void OnTimeUpdate(int left);
    void OnTimeOut();

    // --- state ---
    const Wexlo::WeaponInfo* Weapon = nullptr;  // the weapon on offer, or none
    std::optional<PMS_TimeLimit> PMS;          // the package's copy of its record
    bool mIsNeedShowGuid = false;               // the guide is due at the next win page
    bool mIsCountDown = false;
    static inline const std::vector<int> CountDownChapter{1};

private:
    bool GateOpen() const;
    bool Owned(const Wexlo::WeaponInfo* weapon) const;
    static int Now();
    void Save(const ResultCallback& callback = nullptr) { UpdateSaveDate(*PMS, callback); }
    bool registered_ = false;
};

}  // namespace Package
