#pragma once
// The level data of the current gold pig: what it holds, its cap and the product that buys it.
#include <string>

#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"

class ATM {
public:
    explicit ATM(int storedGem) : gem(storedGem) {}

    // Cap from the newest unlocked chapter's atm_gem_max<level> (level 1's for anything outside
    // 2..5), and the product of "Recharge" row 500 + level.
    void CaculateAtmLevel(int level);
    // Adds the stage's atm_gem<ATMType> (nothing for a level outside 1..5), at most up to the cap.
    void CaculateAtmGem(const Wexlo::StageLevel& stageLevel);

    int gem = 0;
    int ATMType = 0;
    int CurrentMax = 0;
    std::string SKU;
    const Wexlo::Recharge* re = nullptr;  // none when the level has no product row
};
