#include "services/ServiceUtil.h"

#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/rows/T_IDGenerator.h"

namespace {

template <class Row>
void AddCounted(const std::vector<Row>& rows, const std::string& table, nlohmann::json& update,
                nlohmann::json& remove) {
    for (const Row& row : rows)
        (row.Count() < 1 ? remove : update).push_back(ServiceUtil::SyncEntry(table, row));
}

template <class Row>
void AddAll(const std::vector<Row>& rows, const std::string& table, nlohmann::json& update) {
    for (const Row& row : rows) update.push_back(ServiceUtil::SyncEntry(table, row));
}

bool Flag(const std::map<std::string, bool>& flags, const std::string& name) {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

}  // namespace

ServiceUtil& ServiceUtil::Instance() {
    static ServiceUtil* instance = new ServiceUtil();
    return *instance;
}

nlohmann::json ServiceUtil::SyncEntry(const std::string& table, const Wexlo::SqlDataBase& row) {
    return nlohmann::json{{"tbl", table}, {"data", row.ToString()}};
}

nlohmann::json ServiceUtil::getItemInfoSyncMap(
    const T_Player* player, const T_PlayerMoney* money, const std::vector<T_PlayerConsumable>& consumables,
    const std::vector<T_PlayerMaterial>& materials, const std::vector<T_PlayerFragment>& fragments,
    const std::vector<T_PlayerWeapon>& weapons, const std::vector<T_PlayerSkill>& skills,
    const std::vector<T_PlayerDecoration>& decorations, const std::vector<T_PlayerLansq>& lansqs,
    const std::vector<T_PlayerLansqForce>& lansqForces, const std::map<std::string, bool>& moneyFlags) {
    nlohmann::json update = nlohmann::json::array();
    nlohmann::json remove = nlohmann::json::array();
    if (player && Flag(moneyFlags, "addEp")) update.push_back(SyncEntry("player", *player));
    if (money && (Flag(moneyFlags, "addGold") || Flag(moneyFlags, "addDiamond")))
        update.push_back(SyncEntry("player_money", *money));
    AddCounted(consumables, "player_consumable", update, remove);
    AddCounted(materials, "player_material", update, remove);
    AddCounted(fragments, "player_fragment", update, remove);
    AddAll(weapons, "player_weapon", update);
    AddAll(skills, "player_skill", update);
    AddCounted(decorations, "player_decoration", update, remove);
    AddAll(lansqs, "player_lansq", update);
    AddAll(lansqForces, "player_lansq_force", update);
    nlohmann::json sync{{"update", update}};
    if (!remove.empty()) sync["delete"] = remove;
    return sync;
}

void ServiceUtil::addPlayerAchiveToSync(const T_PlayerAchivement& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry("player_achivement", row));
}

void ServiceUtil::addPlayerDailyTaskToSync(const T_PlayerDailyTask& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry("player_daily_task", row));
}

void ServiceUtil::addChallengeModletoSyncMap(const T_PlayerChallenge& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry("player_challenge", row));
}

void ServiceUtil::addMinusConsumeToSync(const T_PlayerConsumable& row, nlohmann::json& sync) {
    const char* list = row.Count() >= 1 ? "update" : "delete";
    sync[list].push_back(SyncEntry("player_consumable", row));
}

std::optional<int> ServiceUtil::getNewId() {
    auto rows = Wexlo::DAO<T_IDGenerator>::GetInfosWithSql("select * from id_generator");
    if (!rows) return std::nullopt;
    const int next = rows->front().id + 1;
    if (!DataStoreSinge::DataStore_Instance().excuteSql("update id_generator set id =" +
                                                        std::to_string(next)))
        return std::nullopt;
    // An update that matched no row succeeds too: only the stored value proves the write.
    auto stored = Wexlo::DAO<T_IDGenerator>::GetInfoWithSql("select * from id_generator");
    if (!stored || stored->id != next) return std::nullopt;
    return next;
}

void ServiceUtil::updateAchivement(int, int, int, int, std::vector<T_PlayerAchivement>&) {
    // placeholder: the achievement progress rules of the item and stage services
}
