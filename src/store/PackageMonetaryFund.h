#pragma once
// The monetary funds: a gold fund and a diamond fund, bought once and claimed day by day.
#include "store/PackageBase.h"

namespace Package {

// placeholder: the offer itself (its record, countdown, pushes and purchase) comes with its package;
// until then it stays disabled and never acts at a push place.
class PackageMonetaryFund : public PackageBase {
public:
    PackageMonetaryFund() { PackageType = E_Package::MonetaryFund; }
    void Init() override {}
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    // Pops the fund's page; nothing while the offer is not built.
    void PopPackagePage() {}

    int GoldPromotionId = 0;     // the gold fund's promotion
    int DiamondPromotionId = 0;  // the diamond fund's promotion
    int StageIdPop = 0;          // the main stage after whose win the fund may pop
};

}  // namespace Package
