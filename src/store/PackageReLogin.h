#pragma once
// The re-login package: one offer a day (UTC) on the main lobby page, taken in turn from
// "PushPromotion", once the player is past the stage static 30 names. Owns the type-1002 record.
#include <optional>
#include <vector>

#include "store/PackageBase.h"

namespace Package {

class PackageReLogin : public PackageBase {
public:
    PackageReLogin() { PackageType = E_Package::ReLogin; }

    // --- the package ---
    // Decides, once a run, whether today's offer is due.
    void Init() override;
    // On the main page's opening (newcomer tutorial over), pushes the due offer and records it.
    bool OnPlace(E_PushPlace place, const MaybeOptions& options) override;
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    void Buy(const ResultCallback& result, const MaybeOptions& /*options*/) override {
        if (result) result(false);
    }

    // --- offers ---
    // The first row with an id above `id`; the first row when there is none (the turn starts over).
    const Wexlo::PushPromotion* GetNextPush(int id) const;
    // "RestartBag" for a weapon row, "PackagePopPage" for a pack row, nothing for another type.
    void PopPage(const Wexlo::PushPromotion& pushPromotion);

    // --- state ---
    std::vector<const Wexlo::PushPromotion*> Config_PormotionPush;  // every row, by id
    const Wexlo::PushPromotion* NextPush = nullptr;
    const Wexlo::promotion* NextPromotion = nullptr;
    const Wexlo::Recharge* NextRecharge = nullptr;
    std::optional<PMS_PackageReLogin> PMS;
    bool isPushToday = true;  // pushed today, or nothing due this run
};

}  // namespace Package
