#pragma once
// What every local service shares: the request and reply shapes, the sync-list builders, the id
// generator, item grants into the grant buffers, loot packages, consumption and material checks,
// stars and achievement progress.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/records/ItemRecords.h"
#include "data/records/WeaponRecords.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"

// Named request parameters, every value a text.
using ServiceRequest = std::map<std::string, std::string>;
using ServiceSuccess = DataManager::SuccessCallback;
using ServiceFail = std::function<void(int code)>;

// One gift: a "Props" id, a count and a "PropsRev" id (weapons, mercenaries and skill items).
struct AwardTriple {
    int id = 0;
    int count = 0;
    int rev = 0;
};

// The three award slots of a task or achievement record, in slot order, empty slots included.
template <class Record>
std::array<AwardTriple, 3> AwardSlotsOf(const Record& r) {
    return {{{r.item1_id, r.item1_num, r.item1_rev_id},
             {r.item2_id, r.item2_num, r.item2_rev_id},
             {r.item3_id, r.item3_num, r.item3_rev_id}}};
}

// Rows one request changed or created, keyed by the row's id as text, in the order first touched.
template <class Row>
using RowBuffer = nlohmann::ordered_map<std::string, Row>;

// The grant buffers of one request: consumables, materials, fragments and decorations keyed by
// their prop id, weapons and skill items by their row id (the configuration id), mercenaries and
// their forces by the mercenary row's id.
struct GrantBuffers {
    RowBuffer<T_PlayerConsumable> consumables;
    RowBuffer<T_PlayerMaterial> materials;
    RowBuffer<T_PlayerFragment> fragments;
    RowBuffer<T_PlayerWeapon> weapons;
    RowBuffer<T_PlayerSkill> skills;
    RowBuffer<T_PlayerDecoration> decorations;
    RowBuffer<T_PlayerLansq> lansqs;
    RowBuffer<T_PlayerLansqForce> lansqForces;
};

// "addGold", "addDiamond", "addEp" -> true once the request changed that currency.
using MoneyFlags = std::map<std::string, bool>;
// Item id text -> used count text, in report order.
using UsedItems = nlohmann::ordered_map<std::string, std::string>;

class ServiceUtil {
public:
    static ServiceUtil& Instance();

    // --- requests and replies ---
    // The value is there and not empty.
    static bool Present(const ServiceRequest& request, const std::string& name);
    // An absent or empty value reads 0; nothing for a value that is no whole number.
    static std::optional<int> IntParam(const ServiceRequest& request, const std::string& name);
    // A value the request must carry as a whole number; nothing when absent, empty or malformed.
    static std::optional<int> RequiredInt(const ServiceRequest& request, const std::string& name);
    // The id of the signed-in player's role, 0 before sign-in.
    static int CurrentPlayerId();
    // Writes the trace line "<service> {request} -> ec=..., sync n rows" and hands the reply to
    // the data layer; the error pop-up shows unless `autoPopErrView` is off.
    static void Reply(const std::string& service, const ServiceRequest& request, const nlohmann::json& reply,
                      const ServiceSuccess& succ, bool autoPopErrView = true, const ServiceFail& fail = nullptr);
    // {"ec": code} (and "em" "" when asked), the form of every error reply.
    static nlohmann::json ErrorReply(int code);
    // 104 for gold below zero, 105 for diamonds below zero, else 0: no change may leave either.
    static int NegativeBalanceCode(const T_PlayerMoney& money);

    // --- sync builders ---
    // The sync object of an item grant: the player row when "addEp", the money row when "addGold"
    // or "addDiamond", then the buffers in order; counts below 1 go to "delete".
    nlohmann::json getItemInfoSyncMap(const T_Player* player, const T_PlayerMoney* money,
                                      const GrantBuffers& buffers, const MoneyFlags& moneyFlags);
    // Append one entry to sync's "update" list (which must exist).
    void addPlayerAchiveToSync(const T_PlayerAchivement& row, nlohmann::json& sync);
    void addPlayerDailyTaskToSync(const T_PlayerDailyTask& row, nlohmann::json& sync);
    void addChallengeModletoSyncMap(const T_PlayerChallenge& row, nlohmann::json& sync);
    // To "update" with a count of 1 or more, else to "delete" (created when missing).
    void addMinusConsumeToSync(const T_PlayerConsumable& row, nlohmann::json& sync);
    // {"update": [the money row]}
    static nlohmann::json MoneySync(const T_PlayerMoney& money);
    // {"tbl": table, "data": row text}
    static nlohmann::json SyncEntry(const std::string& table, const Wexlo::SqlDataBase& row);

    // --- ids ---
    // A new id from "id_generator", stored at once; nothing when the table could not be read or
    // the write did not take, so an id is never handed out twice.
    std::optional<int> getNewId();

    // --- item grants ---
    // Applies one award to the rows and buffers; an award it cannot apply is skipped.
    void addItem(T_Player* player, T_PlayerMoney* money, GrantBuffers& buffers, const AwardTriple& award,
                 int playerId, MoneyFlags& moneyFlags);
    // Applies every award, then the sync of the grant with the money row always in it (the
    // buffers keep the granted rows for the achievements).
    nlohmann::json GrantAwardsWithMoney(T_Player& player, T_PlayerMoney& money, const std::vector<AwardTriple>& awards,
                                        int playerId, GrantBuffers& buffers);
    T_PlayerWeapon generateWeaponByWeaponIdAndPropsrev(int playerId, int weaponId, const Wexlo::PropsRev& rev);
    T_PlayerSkill generateSkillBySkillIdAndPropsrev(int playerId, int skillId, const Wexlo::PropsRev& rev);
    // Nothing when no new id could be taken.
    std::optional<T_PlayerLansq> generateLansqInfo(int playerId, int lansqId, const Wexlo::PropsRev& rev);
    T_PlayerLansqForce generateLansqForceInfo(int playerId, int playerLansqId, const Wexlo::PropsRev& rev);
    // A new weapon or skill-item row joins the buffer unless the player owns one of that id or
    // the buffer holds it already (a fresh row would reset the owned one's stars and levels).
    void AddNewWeapon(RowBuffer<T_PlayerWeapon>& weapons, int playerId, int weaponId, const Wexlo::PropsRev& rev);
    void AddNewSkill(RowBuffer<T_PlayerSkill>& skills, int playerId, int skillId, const Wexlo::PropsRev& rev);
    // Adds count to the item's row in the buffer; a row the buffer lacks is read from the player's
    // table, or made new with a count of 0, and joins the buffer.
    void StackItem(RowBuffer<T_PlayerConsumable>& buffer, int playerId, int propId, int count);
    void StackItem(RowBuffer<T_PlayerMaterial>& buffer, int playerId, int propId, int count);
    void StackItem(RowBuffer<T_PlayerFragment>& buffer, int playerId, int propId, int count);
    void StackItem(RowBuffer<T_PlayerDecoration>& buffer, int playerId, int propId, int count);

    // --- loot packages ---
    // The rows of every package, package by package; a package listed twice is opened twice.
    std::vector<Wexlo::LootItem> getpkgLootitem(const std::vector<int>& packages);
    // One opening: every mode-1 row, then one mode-0 row drawn by weight.
    std::vector<Wexlo::LootItem> getRateLootitem(int pkgId);
    // The pack's own id `num` times; empty without a row, for num <= 0 or a row id <= 0. `id` is
    // the caller's item id, kept for its callers; the package is the row's id.
    std::vector<int> getItemListFromPropsItem(const Wexlo::Props* props, int id, int num);

    // --- owned items ---
    // The player owns at least num of a consumable, fragment or material.
    bool checkHasEoughPropNum(int playerId, int num, const Wexlo::Props& props);
    // Every used item is in `consumables` with at least its used count.
    bool checkNumEnough(const UsedItems& used, const RowBuffer<T_PlayerConsumable>& consumables);
    // Takes the used counts away (rows below 1 leave their slot) and advances the battle-item
    // daily task by the total.
    void minusConsumabe(const UsedItems& used, RowBuffer<T_PlayerConsumable>& consumables);
    // The player's row with its count lowered by num, not below 0; nothing without a row.
    std::optional<T_PlayerConsumable> minusConsume(int playerId, int num, int itemId);
    std::optional<T_PlayerMaterial> minusMaterial(int playerId, int num, int itemId);
    // All material slots of the step met: counts lowered (rows kept in `materialCache`) and true;
    // otherwise nothing changes. `consumption` is not used.
    bool checkMaterialWhenEquipUpgrade(int playerId, const Wexlo::EquipmentUpgrade& upgrade,
                                       std::map<int, T_PlayerMaterial>& materialCache, const UsedItems& consumption);

    // --- equipment steps ---
    // The digits of user type, 0, type, "00" or "0", level: (1, 3, 7) -> 103007, (1, 3, 12) -> 103012.
    int getEquipmentIDByParameter(int userType, int type, int level);
    // Number of "EquipmentUpgrade" rows of the user type and type, cached for the run.
    int getMaxLvOfType(int userType, int type);

    // --- stars ---
    // Stars earned in a stage row's star text: its values equal to 1 (0 for an empty text; a
    // text that is no JSON object throws).
    static int CountStars(const std::string& stars);
    int computeStars(int playerId);
    // Every stage of the series has a stage row with at least three stars.
    bool checkHasFinishAllThreeStarPassLevelAchive(int playerId, int seriesId);

    // --- achievements ---
    // Moves every achievement of the type forward by the step; changed rows join `list`.
    void updateAchivement(int type, int step, int id, int playerId, AchivementList& list);
    // The achievement updates that follow item grants.
    void updateItemRelatedAchive(const RowBuffer<T_PlayerWeapon>& weapons, const RowBuffer<T_PlayerSkill>& skills,
                                 const RowBuffer<T_PlayerDecoration>& decorations,
                                 const RowBuffer<T_PlayerLansq>& lansqs, int playerId, AchivementList& list);
    // The listed row with the same achievement id, or null.
    std::shared_ptr<T_PlayerAchivement> checkAchivementIfInList(const AchivementList& list,
                                                                const T_PlayerAchivement& row);

    // The only player of the database.
    static constexpr int PlayerId = 39;

private:
    ServiceUtil() = default;

    std::map<std::string, int> _maxLvOfType;  // "userType_type" -> step count
};
