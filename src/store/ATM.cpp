/*
 * Keeps the gem count, its cap and the matching recharge pack; the level must be set first, as
 * adding gems uses its type and cap.
 */
#include "store/ATM.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "data/DAO.h"

void ATM::CaculateAtmLevel(int level) {
    ATMType = level;
    const auto* chapter =
        Wexlo::DAO<Wexlo::Chapter>::GetById(StageManager::Instance().GetNewestChapterUnLocked());
    CurrentMax = 0;
    if (chapter) {
        const int caps[] = {chapter->atm_gem_max1, chapter->atm_gem_max2, chapter->atm_gem_max3,
                            chapter->atm_gem_max4, chapter->atm_gem_max5};
        // Level 3 takes caps[2]; a level outside 2 to 5 takes the first cap.
        CurrentMax = caps[level >= 2 && level <= 5 ? level - 1 : 0];
    }
    re = Wexlo::DAO<Wexlo::Recharge>::GetById(500 + level);
    if (re) SKU = re->google_play;
}

void ATM::CaculateAtmGem(const Wexlo::StageLevel& stageLevel) {
    const int drops[] = {stageLevel.atm_gem1, stageLevel.atm_gem2, stageLevel.atm_gem3, stageLevel.atm_gem4,
                         stageLevel.atm_gem5};
    const int add = ATMType >= 1 && ATMType <= 5 ? drops[ATMType - 1] : 0;
    // With 95 gems, a drop of 10 and a cap of 100, the result is 100.
    gem = std::min(gem + add, CurrentMax);
}
