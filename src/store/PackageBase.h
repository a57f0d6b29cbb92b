#pragma once
// The offer packages: their kinds, the moments at which they may push an offer, the stored state of
// an offer, and the base every package derives from.
#include <functional>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StoreRecords.h"

namespace Package {

// The package kinds, the manager's keys.
enum class E_Package { None = 0, TimeLimit = 1, ReLogin = 2, PushWeapon = 3, MonetaryFund = 4, Count = 5 };

// The moments a package may push at; only Page, GameWin and GameFail are raised.
enum class E_PushPlace { None = 0, Page = 1, GameStart = 2, GameEnd = 3, GameWin = 4, GameFail = 5, PlayerUpgragd = 6 };

// The stored state of an offer; TimeOut is never stored, Cd means nothing to offer.
enum class E_PackageState { None = 0, Lock = 1, Show = 2, Buy = 3, TimeOut = 4, Cd = 5 };

class PackageBase {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~PackageBase() = default;

    // --- what every package does ---
    // Reads its configuration and saved state.
    virtual void Init() = 0;
    // Whether an offer was popped; no caller relies on it.
    virtual bool PopPackage(E_PushPlace place, const MaybeOptions& options) = 0;
    virtual bool IsEnable() { return mIsEnable; }
    virtual void RewardPackage() = 0;
    // Whether the package acted at the push place; options are the bus event's.
    virtual bool OnPlace(E_PushPlace /*place*/, const MaybeOptions& /*options*/) { return false; }
    // After a completed purchase of the package's product; `result` may be empty.
    virtual void Buy(const ResultCallback& /*result*/, const MaybeOptions& /*options*/) {}
    // Saves the whole record under the player's id; `callback` (may be empty) hears true on success.
    // A refused write reaches the player as the data layer's notice; the copy in memory stays.
    virtual void UpdateSaveData(const PlayerModuleStatus& record, const ResultCallback& callback);

    // --- state ---
    bool mIsEnable = false;
    const Wexlo::promotion* Config_Promotion = nullptr;  // the offer row, or none
    const Wexlo::Recharge* Config_Rechage = nullptr;     // the real-money product, or none
    E_Package PackageType = E_Package::None;
};

}  // namespace Package
