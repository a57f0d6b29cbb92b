#pragma once
// What every local service shares: the request and callback shapes, the sync-list builders and
// the id generator.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"

// Named request parameters, every value a text.
using ServiceRequest = std::map<std::string, std::string>;
using ServiceSuccess = DataManager::SuccessCallback;
using ServiceFail = std::function<void(int code)>;  // never called: errors reach the player as a pop-up

class ServiceUtil {
public:
    static ServiceUtil& Instance();

    // --- sync builders ---
    // The sync object of an item grant: the player row when "addEp", the money row when "addGold"
    // or "addDiamond", then the grant buffers in order; counts below 1 go to "delete".
    nlohmann::json getItemInfoSyncMap(
        const T_Player* player, const T_PlayerMoney* money,
        const std::vector<T_PlayerConsumable>& consumables, const std::vector<T_PlayerMaterial>& materials,
        const std::vector<T_PlayerFragment>& fragments, const std::vector<T_PlayerWeapon>& weapons,
        const std::vector<T_PlayerSkill>& skills, const std::vector<T_PlayerDecoration>& decorations,
        const std::vector<T_PlayerLansq>& lansqs, const std::vector<T_PlayerLansqForce>& lansqForces,
        const std::map<std::string, bool>& moneyFlags);
    // Append one entry to sync's "update" list (which must exist).
    void addPlayerAchiveToSync(const T_PlayerAchivement& row, nlohmann::json& sync);
    void addPlayerDailyTaskToSync(const T_PlayerDailyTask& row, nlohmann::json& sync);
    void addChallengeModletoSyncMap(const T_PlayerChallenge& row, nlohmann::json& sync);
    // To "update" with a count of 1 or more, else to "delete" (created when missing).
    void addMinusConsumeToSync(const T_PlayerConsumable& row, nlohmann::json& sync);
    // {"tbl": table, "data": row text}
    static nlohmann::json SyncEntry(const std::string& table, const Wexlo::SqlDataBase& row);

    // --- ids ---
    // A new id from "id_generator", stored at once; nothing when the table could not be read or
    // the write did not take, so an id is never handed out twice.
    std::optional<int> getNewId();

    // --- achievements ---
    void updateAchivement(int type, int step, int id, int playerId, std::vector<T_PlayerAchivement>& list);

    // The only player of the database.
    static constexpr int PlayerId = 39;

private:
    ServiceUtil() = default;
};
