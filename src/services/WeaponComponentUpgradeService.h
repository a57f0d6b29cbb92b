#pragma once
// Raising one part of an owned weapon: paid in gold or diamonds, at once or as a timed upgrade that
// the part-upgrade timers carry, finished early for diamonds, and the level raised on completion.
#include <cstdint>
#include <optional>

#include "services/ServiceUtil.h"

class WeaponComponentUpgradeService {
public:
    static WeaponComponentUpgradeService& Instance();

    // "pid", "id" (weapon), "part" (0 ... 5), "CostType" (0 gold, 1 diamonds, 2 "NeedJewel"
    // diamonds for the gold price, 3 "NeedJewel" diamonds to finish the running upgrade now).
    // 10000 for a missing key, a negative "NeedJewel" or one other than our own figure; 401 not
    // owned, 405 no level left, 104 gold short, 105 diamonds short. Success: the money row; an
    // immediate level arrives first through the completion's own reply, then the daily tasks'.
    void WeaponComponentUpgrade(const ServiceRequest& request, const ServiceSuccess& succ);
    // "pid", "id", "part": the part one level up (405 from level 7), the weapon row in the sync.
    void WeaponComponentUpgradeCompletet(const ServiceRequest& request, const ServiceSuccess& succ);

    // Diamonds in place of a gold price: the gold over the chapter-scaled rate (static value 29),
    // rounded up; nothing when the rate is below 1.
    static std::optional<int64_t> GemAlternative(int64_t costGold);

private:
    WeaponComponentUpgradeService() = default;
};
