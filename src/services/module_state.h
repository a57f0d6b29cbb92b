#pragma once
// The module-status service: writes whole module-status records of the player, and keeps the
// first-purchase mark of each real-money product.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/PlayerModuleStatus.h"
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class module_state {
public:
    static module_state& Instance();

    // --- requests (the instance keeps no state, so they can be called on the class too) ---
    // Replaces the record of (player, record.type) with all six values; 10000 without a player id,
    // record or type, 2 without the player row.
    static void UpdateModule_State(int playerId, const PlayerModuleStatus* record, const ServiceSuccess& succ,
                                   const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);
    // "pid", "type", "Int_1" ... "Int_6"; an absent or empty value counts as 0.
    static void UpdateModule_State(const ServiceRequest& request, const ServiceSuccess& succ,
                                   const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);
    static nlohmann::json UpdateMoudle(const T_PlayerMouduleStatus& row);
    // The player's stored row of the record's type (a new one when there is none) holding the
    // record's six values.
    static T_PlayerMouduleStatus StatusRow(int playerId, const PlayerModuleStatus& record);

    // --- fire-and-forget writers for the current player ---
    static void AddModule_State(int type);
    static void Record(int type, int value);
    // Marks the product's first purchase (type 10000 + its "Recharge" id).
    static void RecordSku(const std::string& productId);

    // --- reads of the role manager's records ---
    // True while the product has no first-purchase mark.
    static bool GetFirstSku(const std::string& productId);
    static bool GetPlayerModule(int type);

    static constexpr int FirstSkuTypeBase = 10000;

private:
    module_state() = default;
};

// A module-status writer that nothing calls; kept with its behaviour.
class PlayerMouduleStatusService {
public:
    static PlayerMouduleStatusService& Instance();
    // "playerID", "type" and "int1" required; sets the player's first record to type 20, int1 1.
    void CustomPlayerModuleStatus(const ServiceRequest& request, const ServiceSuccess& succ,
                                  const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);

private:
    PlayerMouduleStatusService() = default;
};
