/*
 * Builds a player's status row from a type and six integers and hands it out as an "update" entry
 * in the reply's "sync" part; no statement here writes the row to the database itself. The request
 * form only parses its parameters and passes them to the overload taking a record, where the
 * checks and the row lookup sit. The writers for the current player use that same overload with an
 * empty callback, so the reply's code goes nowhere. The reads ask UserRoleManager instead of the
 * table.
 */
#include "services/module_state.h"

#include <optional>

#include "data/DAO.h"
#include "data/DataManager.h"
#include "data/records/StoreRecords.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceErrorCode.h"

namespace {

// Every answer of this service carries "em" "".
void Answer_module_state(const std::string& operation, const ServiceRequest& request, int ec,
                         const ServiceSuccess& succ, nlohmann::json sync = nullptr) {
    nlohmann::json reply{{"ec", ec}, {"em", ""}};
    // Failures pass no sync, so their reply has no "sync" key at all rather than a null one.
    if (!sync.is_null()) reply["sync"] = std::move(sync);
    ServiceUtil::Reply(operation, request, reply, succ);
}

// Returns the first pack whose google_play equals the id, as the pointer held in the list and not
// a copy. Null covers both a missing list and an unknown product.
const Wexlo::Recharge* RechargeOf_module_state(const std::string& productId) {
    auto packs = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos("Recharge");
    if (!packs) return nullptr;
    for (const Wexlo::Recharge* pack : *packs)
        if (pack->google_play == productId) return pack;
    return nullptr;
}

}  // namespace

module_state& module_state::Instance() {
    // Created on first use and never deleted, so it remains valid while other statics are
    // destroyed at exit.
    static module_state* instance = new module_state();
    return *instance;
}

void module_state::UpdateModule_State(int playerId, const PlayerModuleStatus* record,
                                      const ServiceSuccess& succ, const ServiceFail&, const ServiceFail&) {
    const std::string op = "module_state.UpdateModule_State";
    // This overload receives no request, so a small one is rebuilt for the reply. It runs before
    // the null check, hence the test on record.
    const ServiceRequest traced{{"pid", std::to_string(playerId)},
                                {"type", record ? std::to_string(record->type) : std::string()}};
    // Zero stands for "not given", so a record of type 0 can never be stored.
    if (playerId == 0 || !record || record->type == 0)
        return Answer_module_state(op, traced, ServiceErrorCode::BadParameter, succ);
    // The player row is only tested for existence; its contents are not used.
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), playerId}))
        return Answer_module_state(op, traced, ServiceErrorCode::MissingRow, succ);
    Answer_module_state(op, traced, ServiceErrorCode::Success, succ,
                        UpdateMoudle(StatusRow(playerId, *record)));
}

T_PlayerMouduleStatus module_state::StatusRow(int playerId, const PlayerModuleStatus& record) {
    auto row = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
                   "player_module_status", {std::string("player_id"), playerId, std::string("type"), record.type})
                   .value_or(T_PlayerMouduleStatus());
    // Both keys are set even on a row that was found, because the fallback row has neither.
    row.Player_id(playerId);
    row.Type(record.type);
    // All six values are overwritten, never merged: a caller that means to change one must supply
    // the other five as well.
    row.Int1(record.int1), row.Int2(record.int2), row.Int3(record.int3);
    row.Int4(record.int4), row.Int5(record.int5), row.Int6(record.int6);
    return row;
}

void module_state::UpdateModule_State(const ServiceRequest& request, const ServiceSuccess& succ,
                                      const ServiceFail& fail, const ServiceFail& sysFail) {
    auto pid = ServiceUtil::IntParam(request, "pid");
    auto type = ServiceUtil::IntParam(request, "type");
    PlayerModuleStatus record;
    std::optional<int> values[6];
    for (int i = 0; i < 6; ++i) values[i] = ServiceUtil::IntParam(request, "Int_" + std::to_string(i + 1));
    // One unreadable value among the eight rejects the whole request, and the dereferences below
    // rely on that. A pid or type that parses to 0 passes here and is refused by the record
    // overload.
    bool wellFormed = pid && type;
    for (auto& v : values) wellFormed = wellFormed && v.has_value();
    if (!wellFormed)
        return Answer_module_state("module_state.UpdateModule_State", request, ServiceErrorCode::BadParameter,
                                   succ);
    record.type = *type;
    record.int1 = *values[0], record.int2 = *values[1], record.int3 = *values[2];
    record.int4 = *values[3], record.int5 = *values[4], record.int6 = *values[5];
    UpdateModule_State(*pid, &record, succ, fail, sysFail);
}

nlohmann::json module_state::UpdateMoudle(const T_PlayerMouduleStatus& row) {
    return nlohmann::json{
        {"update", nlohmann::json::array({ServiceUtil::SyncEntry("player_module_status", row)})}};
}

void module_state::AddModule_State(int type) {
    PlayerModuleStatus record(type);
    UpdateModule_State(ServiceUtil::CurrentPlayerId(), &record, [](const nlohmann::json&) {});
}

void module_state::Record(int type, int value) {
    PlayerModuleStatus record(type);
    record.int1 = value;
    UpdateModule_State(ServiceUtil::CurrentPlayerId(), &record, [](const nlohmann::json&) {});
}

void module_state::RecordSku(const std::string& productId) {
    const Wexlo::Recharge* pack = RechargeOf_module_state(productId);
    if (!pack) return;  // not a product of the table: nothing to mark
    // A pack with id 7 is recorded under type 10007, with int1 1 as the mark that GetFirstSku
    // looks for.
    Record(FirstSkuTypeBase + pack->id, 1);
}

bool module_state::GetFirstSku(const std::string& productId) {
    const Wexlo::Recharge* pack = RechargeOf_module_state(productId);
    // A product outside the table can never be marked by RecordSku, so it always reads as a first
    // purchase.
    if (!pack) return true;
    const PlayerModuleStatus* mark =
        UserRoleManager::Instance().GetPlayerModuleStatus(FirstSkuTypeBase + pack->id);
    // A record whose int1 is 0 counts the same as no record.
    return !mark || mark->int1 == 0;
}

bool module_state::GetPlayerModule(int type) {
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(type);
    return record && record->int1 != 0;
}

PlayerMouduleStatusService& PlayerMouduleStatusService::Instance() {
    static PlayerMouduleStatusService* instance = new PlayerMouduleStatusService();
    return *instance;
}

void PlayerMouduleStatusService::CustomPlayerModuleStatus(const ServiceRequest& request,
                                                          const ServiceSuccess& succ, const ServiceFail&,
                                                          const ServiceFail&) {
    auto pid = ServiceUtil::IntParam(request, "playerID");
    const std::string op = "PlayerMouduleStatusService.CustomPlayerModuleStatus";
    // The test on pid comes on top of the presence test to catch a value that is there but is no
    // integer; *pid below depends on it.
    if (!ServiceUtil::Present(request, "playerID") || !ServiceUtil::Present(request, "type") ||
        !ServiceUtil::Present(request, "int1") || !pid)
        return Answer_module_state(op, request, ServiceErrorCode::BadParameter, succ);
    auto row = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition("player_module_status",
                                                                       {std::string("player_id"), *pid});
    // Unlike StatusRow, no new row is made here.
    if (!row) return Answer_module_state(op, request, ServiceErrorCode::MissingRow, succ);
    row->Type(20);
    row->Int1(1), row->Int2(0), row->Int3(0), row->Int4(0), row->Int5(0), row->Int6(0);
    Answer_module_state(op, request, ServiceErrorCode::Success, succ, module_state::UpdateMoudle(*row));
}
