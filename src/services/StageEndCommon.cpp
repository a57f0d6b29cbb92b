/*
 * Works out what a finished stage pays and turns the changed rows into the sync reply. Kill counts
 * become gold along a logarithmic curve, and award texts become item rows in the grant buffers or
 * changes to the player and money rows. SyncData then sorts those rows into updates and deletes,
 * so it must run after the last grant. The functions work on rows the caller passes in and share
 * no state except the random source.
 */
#include "services/StageEndCommon.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/records/StageRecords.h"
#include "engine/core/Random.h"

namespace {

// A fresh draw in [0, 1): a chance of 1 always passes, a chance of 0 never does.
double FreshDraw() {
    // Each draw seeds a generator of its own with one number from the shared Random.
    return engine::PlainRandom(engine::Random::Range(0, INT_MAX)).NextDouble();
}

template <class Row>
void AddCounted_StageEndCommon(const RowBuffer<Row>& rows, const std::string& table, nlohmann::json& update,
                               nlohmann::json& remove) {
    // A stack at 3 is sent as an update, one at 0 or below as a delete, so a used-up item does not
    // stay behind as an empty row.
    for (const auto& [key, row] : rows)
        (row.Count() >= 1 ? update : remove).push_back(ServiceUtil::SyncEntry(table, row));
}

}  // namespace

// --- kill gold ---

nlohmann::json StageEndCommon::CalculateKillAward(const KillAwardMap& KillAward, int& KillAddGold, int goldBase) {
    // The total is an output only: whatever the caller had in it is discarded.
    KillAddGold = 0;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [kindText, numberText] : KillAward) {
        const int kind = ToolUtil::ParseInt(kindText);
        const int number = ToolUtil::ParseInt(numberText);
        // Skipped before the curve is looked up, so a kind with no kills needs no Clearing row.
        if (number == 0) continue;
        if ((kind == 5 || kind == 6) && number == 1) continue;  // a combo of one pays nothing
        const Wexlo::Clearing* curve = Wexlo::DAO<Wexlo::Clearing>::GetById(kind);
        if (!curve) throw std::runtime_error("no Clearing row for kill type " + kindText);
        // The gold is log base K2 of (K1 x number + 1), times K3, times the base. With K1 1, K2 2,
        // K3 0.5 and a base of 100, three kills give log2(4) = 2 and so 100 gold. K2 must be
        // positive and not 1, or the division has no usable result.
        const float inner = curve->K1 * static_cast<float>(number) + 1.0f;
        const double logarithm = std::log(static_cast<double>(inner)) / std::log(static_cast<double>(curve->K2));
        // The product is narrowed to float before it is rounded; rounding the double directly
        // could settle a near-half the other way.
        const float amount = static_cast<float>(logarithm * curve->K3 * goldBase);
        const int gold = static_cast<int>(std::nearbyint(amount));  // halves to the even neighbour
        // Rounded amounts are added, so the total equals the sum of the counts in the list.
        KillAddGold += gold;
        list.push_back({{"id", kind}, {"count", gold}});
    }
    return list;
}

// --- stars ---

nlohmann::ordered_json StageEndCommon::getStarJsonData(const StageResultMap& finalDic) {
    // The ordered type keeps the objectives in the order in which the map yields them.
    nlohmann::ordered_json stars = nlohmann::ordered_json::object();
    for (const auto& [objective, numbers] : finalDic) {
        // The third number is the status, so a shorter entry is refused before it is indexed.
        if (numbers.size() < 3) throw std::invalid_argument("objective " + objective + " without its status");
        stars[objective] = numbers[2];
    }
    return stars;
}

int StageEndCommon::CountDoneObjectives(const StageResultMap& finalDic) {
    int done = 0;
    for (const auto& [objective, numbers] : finalDic) {
        if (numbers.size() < 3) throw std::invalid_argument("objective " + objective + " without its status");
        // Only a status of exactly 1 counts as done: statuses 1, 0 and 1 give 2.
        done += numbers[2] == 1 ? 1 : 0;
    }
    return done;
}

// --- awards ---

std::optional<nlohmann::json> StageEndCommon::modifyDropItemNum(GrantBuffers& rows, const std::string& award1,
                                                                int playerId, bool random, T_Player& p,
                                                                T_PlayerMoney* plm) {
    // An award text is "id;chance;count". For "1000;0.5;20" with `random` set, 20 units of prop
    // 1000 drop about every second time.
    const std::vector<std::string> fields = ToolUtil::Split(award1, ';');
    const int propId = ToolUtil::ParseInt(fields[0]);
    const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(propId);
    // An unknown id ends here, before the number of fields is checked, so a short text with such
    // an id is no award rather than an error.
    if (!props) return std::nullopt;
    if (fields.size() < 3) throw std::invalid_argument("an award text without its count: " + award1);
    const int count = ToolUtil::ParseInt(fields[2]);
    // Without `random` the chance is not read and the award is certain. The comparison is strict,
    // so a draw of exactly 0.5 fails a chance of 0.5.
    if (random && !(FreshDraw() < ToolUtil::ParseFloat(fields[1]))) return std::nullopt;

    auto& util = ServiceUtil::Instance();
    auto entry = [&](int id, int rev) { return nlohmann::json{{"id", id}, {"rev", rev}, {"count", count}}; };
    // The prop's type decides which row the count goes to. The returned entry describes the grant
    // for the reply, while the change itself is in the buffers or in `p` and `plm`.
    switch (props->type) {
        case 5:
            util.StackItem(rows.materials, playerId, propId, count);
            return entry(propId, 0);
        case 4:
            util.StackItem(rows.fragments, playerId, propId, count);
            return entry(propId, 0);
        case 3:
            util.StackItem(rows.consumables, playerId, propId, count);
            return entry(propId, 0);
        case 20:
        case 21: {
            // The prop is only a placeholder for a random material: both the row and the reply
            // carry the drawn id. With no candidate nothing is granted.
            const int drawn = getRandomId(props->type, props->color);
            if (drawn == -1) return std::nullopt;
            util.StackItem(rows.materials, playerId, drawn, count);
            return entry(drawn, 0);
        }
        case 22: {
            const auto loot = util.getRateLootitem(propId);
            // The entry has a count but no id here, so a reader of the awards must not rely on
            // "id" being present.
            if (loot.empty()) return nlohmann::json{{"count", count}};
            const Wexlo::LootItem& item = loot.front();
            const Wexlo::Props* granted = Wexlo::DAO<Wexlo::Props>::GetById(item.item_id);
            if (!granted) return std::nullopt;
            if (granted->type == 1 || granted->type == 12) {
                // Weapons and skills are built from their PropsRev row; without it the award is
                // dropped before a buffer is touched.
                const Wexlo::PropsRev* rev = Wexlo::DAO<Wexlo::PropsRev>::GetById(item.item_rev_id);
                if (!rev) return std::nullopt;
                // One row per id whatever the count, and an owned one keeps its stars and levels.
                if (granted->type == 1) util.AddNewWeapon(rows.weapons, playerId, item.item_id, *rev);
                if (granted->type == 12) util.AddNewSkill(rows.skills, playerId, item.item_id, *rev);
            }
            return entry(item.item_id, item.item_rev_id);
        }
        case 0:
            if (propId == 1011) {
                p.ep(p.ep() + count);
            } else if (propId == 1001 || propId == 1000) {
                // The money row may be null for stages that pay no currency. Energy goes to the
                // player row and does not need it, so the test sits in this branch alone.
                if (!plm) throw std::runtime_error("a currency award without the money row");
                if (propId == 1001) plm->Diamond(plm->Diamond() + count);
                if (propId == 1000) plm->Gold(plm->Gold() + count);
            }
            return entry(propId, 0);
        default:
            return nlohmann::json{{"count", count}};
    }
}

void StageEndCommon::stageEndAward(const Wexlo::StageLevel& sl, GrantBuffers& rows, int playerId,
                                   nlohmann::json& awardsData, int /*killgem*/, T_Player& p, T_PlayerMoney* pm) {
    // Each slot makes its own draw, so a stage can yield anything from no entry to six, in slot
    // order.
    for (const std::string* award : {&sl.award_s1, &sl.award_s2, &sl.award_s3, &sl.award_s4, &sl.award_s5,
                                     &sl.award_s6})
        if (auto entry = modifyDropItemNum(rows, *award, playerId, true, p, pm)) awardsData.push_back(*entry);
}

// --- sync ---

nlohmann::json StageEndCommon::getStageEndSyncData(const T_Player& pl, const T_PlayerMoney* pme,
                                                   const GrantBuffers& rows, const std::string& stageTable,
                                                   const Wexlo::SqlDataBase& psl, T_PlayerForce& pf) {
    // Table name and stage row travel as a pair, because SyncData dereferences the name whenever
    // the row is set.
    return SyncData(pl, pme, rows, &stageTable, &psl, pf);
}

nlohmann::json StageEndCommon::getStageEndSyncData(const T_Player& pl, const T_PlayerMoney* pme,
                                                   const GrantBuffers& rows, T_PlayerForce& pf) {
    return SyncData(pl, pme, rows, nullptr, nullptr, pf);
}

nlohmann::json StageEndCommon::SyncData(const T_Player& pl, const T_PlayerMoney* pme, const GrantBuffers& rows,
                                        const std::string* stageTable, const Wexlo::SqlDataBase* psl,
                                        T_PlayerForce& pf) {
    nlohmann::json update = nlohmann::json::array();
    nlohmann::json remove = nlohmann::json::array();
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player, pl));
    if (psl) update.push_back(ServiceUtil::SyncEntry(*stageTable, *psl));
    if (pme) update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_money, *pme));
    // The stackable kinds can end up in either list; weapons and skills below carry no count and
    // are always updates.
    AddCounted_StageEndCommon(rows.consumables, Constant::tbl_player_consumable, update, remove);
    AddCounted_StageEndCommon(rows.materials, Constant::tbl_player_material, update, remove);
    AddCounted_StageEndCommon(rows.fragments, Constant::tbl_player_fragment, update, remove);
    for (const auto& [key, weapon] : rows.weapons) update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_weapon, weapon));
    for (const auto& [key, skill] : rows.skills) update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_skill, skill));
    if (!rows.consumables.empty()) {
        // A battle prop used up leaves its slot.
        auto usedUp = [&rows](int propId) {
            // The buffer is keyed by the prop id as text. A prop that is not in the buffer was not
            // touched by this stage and keeps its slot.
            auto it = rows.consumables.find(std::to_string(propId));
            return it != rows.consumables.end() && it->second.Count() == 0;
        };
        if (usedUp(pf.Primaryskill())) pf.Primaryskill(0);
        if (usedUp(pf.Secondaryskill())) pf.Secondaryskill(0);
        if (usedUp(pf.TertiarySkill())) pf.TertiarySkill(0);
    }
    // Has to follow the clearing of the slots, or the entry would still name the used-up props.
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_force, pf));
    nlohmann::json sync{{"update", update}};
    // "delete" appears only when a row has to go, so readers must allow for its absence.
    if (!remove.empty()) sync["delete"] = remove;
    return sync;
}

// --- random materials ---

int StageEndCommon::getRandomId(int type, int color) {
    const auto candidates = getRandomPropsByTypeAndColor(type, color);
    if (candidates.empty()) return -1;
    // The upper bound has to be exclusive for this index: four candidates need 0 to 3.
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]->id;
}

std::vector<const Wexlo::Props*> StageEndCommon::getRandomPropsByTypeAndColor(int type, int color) {
    std::vector<const Wexlo::Props*> candidates;
    // Any type but the two random ones gives an empty list, which getRandomId turns into -1.
    if (type != Constant::random_widget && type != Constant::random_equipment) return candidates;
    auto all = Wexlo::DAO<Wexlo::Props>::GetAllInfos("Props");
    if (!all) return candidates;
    for (const Wexlo::Props* props : *all) {
        if (props->type != 5 || props->color != color) continue;
        // Subtypes 1 to 5 form the equipment group and 6 upward the other: subtype 5 is offered
        // for random equipment, 6 for the widget. A subtype below 1 is in neither.
        const bool equipment = props->sub_type >= 1 && props->sub_type <= 5;
        if (type == Constant::random_equipment ? equipment : props->sub_type >= 6) candidates.push_back(props);
    }
    return candidates;
}
