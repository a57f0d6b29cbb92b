#pragma once
// Pays the award of a finished achievement, opens the achievements its claim unlocks with the
// progress the player has already made, and makes the advert-watching achievement repeatable.
#include <vector>

#include "data/records/ProgressRecords.h"
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class AchieveAwardService {
public:
    static AchieveAwardService& Instance();

    // "id" (the achievement), "pid": pays a finished achievement and marks it taken. Codes: 10000
    // a key missing, 2 no player, 1001 no row, no record or no award, 1002 not open, 1003 taken,
    // 1004 not finished.
    void achieveAward(const ServiceRequest& request, const ServiceSuccess& succ);
    // The award items [id, count, rev] in slot order, for the slots with a non-zero id; empty
    // without a record.
    std::vector<AwardTriple> getAwardList(int id);
    // The player's row of `unlockAchive` as the claim of `lastAchive` opens it (read, or made
    // new); not written here.
    T_PlayerAchivement unlockAchivement(const Wexlo::Achivement& unlockAchive, const T_PlayerAchivement& lastAchive);

private:
    AchieveAwardService() = default;
};
