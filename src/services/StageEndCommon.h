#pragma once
// The operations every battle end service carries: kill gold, the star text, granting award
// texts, the reply's sync block and the random material draw. They change the settlement's own
// row set and throw (std::exception) where the settlement has to be abandoned: an award text that
// does not convert, a kill type without its "Clearing" row, an objective with too few numbers, a
// currency award without a money row.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/ItemRecords.h"
#include "data/records/StageRecords.h"
#include "services/ServiceUtil.h"

// The result map of a report: objective id text -> its numbers (two parameters, then the status).
using StageResultMap = nlohmann::ordered_map<std::string, std::vector<int32_t>>;
// Kill type text -> count text, in report order.
using KillAwardMap = nlohmann::ordered_map<std::string, std::string>;

class StageEndCommon {
public:
    // --- kill gold ---
    // The kill-awards list {"id": kill type, "count": gold}; `KillAddGold` receives the total.
    static nlohmann::json CalculateKillAward(const KillAwardMap& KillAward, int& KillAddGold, int goldBase);

    // --- stars ---
    // {objective id: status} in map order; its text is the stage row's star text.
    static nlohmann::ordered_json getStarJsonData(const StageResultMap& finalDic);
    // The objectives done (status 1) in a result map.
    static int CountDoneObjectives(const StageResultMap& finalDic);

    // --- awards ---
    // Grants one award text "prop id;chance;count" into the row set (with `random`, only when a
    // draw in [0, 1) falls below the chance); the award entry, or nothing when nothing is awarded.
    // A weapon or skill item the player already owns, or that the set already holds, is not made
    // again (its entry still stands).
    static std::optional<nlohmann::json> modifyDropItemNum(GrantBuffers& rows, const std::string& award1,
                                                           int playerId, bool random, T_Player& p,
                                                           T_PlayerMoney* plm);
    // The stage's six award texts, each by its chance; the granted entries join `awardsData`.
    // `killgem` is not used.
    static void stageEndAward(const Wexlo::StageLevel& sl, GrantBuffers& rows, int playerId,
                              nlohmann::json& awardsData, int killgem, T_Player& p, T_PlayerMoney* pm);

    // --- sync ---
    // player, the mode's stage record (in `stageTable`), money when given, the item rows (counts
    // below 1 deleted), weapons, skills, and last the force row with its emptied battle-prop slots.
    static nlohmann::json getStageEndSyncData(const T_Player& pl, const T_PlayerMoney* pme, const GrantBuffers& rows,
                                              const std::string& stageTable, const Wexlo::SqlDataBase& psl,
                                              T_PlayerForce& pf);
    // The same for a mode that keeps no stage record.
    static nlohmann::json getStageEndSyncData(const T_Player& pl, const T_PlayerMoney* pme, const GrantBuffers& rows,
                                              T_PlayerForce& pf);

    // --- random materials ---
    // A material id drawn uniformly among the candidates, or -1 without any.
    static int getRandomId(int type, int color);
    // Materials (type 5) of the colour: sub_type 1 ... 5 for type 21, 6 and above for type 20.
    static std::vector<const Wexlo::Props*> getRandomPropsByTypeAndColor(int type, int color);

private:
    static nlohmann::json SyncData(const T_Player& pl, const T_PlayerMoney* pme, const GrantBuffers& rows,
                                   const std::string* stageTable, const Wexlo::SqlDataBase* psl, T_PlayerForce& pf);
};
