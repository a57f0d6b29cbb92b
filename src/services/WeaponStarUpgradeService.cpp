/*
 * Feeds copies of a weapon to another copy of it to raise its stars, for gold. weaponStarUpgrade
 * checks the request and the list of rows to consume, then picks the weapon or the skill table.
 * Promote does the same work for both: it checks the rows, turns them into experience, prices
 * that, climbs the stars and builds the reply. The changes are made on local copies and leave as
 * updates and deletions in the sync, so an error reply changes nothing.
 */
#include "services/WeaponStarUpgradeService.h"

#include <set>

#include "common/ToolUtil.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

WeaponStarUpgradeService& WeaponStarUpgradeService::Instance() {
    static auto* instance = new WeaponStarUpgradeService();
    return *instance;
}

namespace {

const int kGoldPerTwoPoints = 100;  // 50 gold per point of experience

float Ratio(int appraise) {
    const auto* row = Wexlo::DAO<Wexlo::WeaponAppraise>::GetById(appraise);
    // An appraise id without a row counts as ratio 0, which makes a consumed copy worth no
    // experience.
    return row ? row->appraise_ratio : 0.0f;
}

// The caller names the column to read, so one lookup serves both star_exp and promote_exp.
int StarValue(int star, int Wexlo::WeaponStar::*field) {
    const auto* row = Wexlo::DAO<Wexlo::WeaponStar>::GetById(star);
    return row ? row->*field : 0;
}

// The reply for one kind of row: the weapon rows, or the skill-weapon rows.
template <class Row>
nlohmann::json Promote(const std::string& table, int targetId, const std::vector<int>& consumeIds,
                       int (Row::*weaponOf)() const) {
    auto error = [](int code) { return ServiceUtil::ErrorReply(code); };
    auto target = Wexlo::DAO<Row>::GetInfoWithCondition(table, {std::string("id"), targetId});
    if (!target) return error(ServiceErrorCode::NotOwned);
    // weaponOf is the accessor that names the weapon in this kind of row: weaponId for weapons,
    // skillId for skills.
    const int weaponId = ((*target).*weaponOf)();
    const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weaponId);
    if (!info) return error(ServiceErrorCode::BadParameter);
    if (target->star() >= info->star_max) return error(ServiceErrorCode::StarAtTop);

    std::vector<Row> consumed;
    for (int id : consumeIds)
        if (auto row = Wexlo::DAO<Row>::GetInfoWithCondition(table, {std::string("id"), id}))
            consumed.push_back(*row);
    // An id without a row is left out above, so a shorter list means that some material does not
    // exist.
    if (consumed.size() < consumeIds.size()) return error(ServiceErrorCode::MaterialsShort);
    for (const Row& row : consumed)
        if ((row.*weaponOf)() != weaponId || row.playerId() != target->playerId())
            return error(ServiceErrorCode::WrongMaterialKind);
    // As selling: a kept or equipped copy is never eaten.
    for (const Row& row : consumed)
        if (row.locked() == 1 || row.equiped() != 0) return error(ServiceErrorCode::LockedOrEquipped);

    int64_t experience = 0;
    // The fraction is dropped for each copy, not for the sum: two copies at ratio 1.5 and 25
    // points give 37 each, 74 together.
    for (const Row& row : consumed)
        experience += static_cast<int64_t>(Ratio(row.appraise()) * StarValue(row.star(), &Wexlo::WeaponStar::star_exp));
    // Multiplied before it is halved, so 74 points cost 3700 gold.
    const int64_t price = experience * kGoldPerTwoPoints / 2;
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), target->playerId()});
    if (!money) return error(ServiceErrorCode::MissingRow);
    if (money->Gold() < price) return error(ServiceErrorCode::NotEnoughGold);

    const auto* appraise = Wexlo::DAO<Wexlo::WeaponAppraise>::GetById(target->appraise());
    const float ratio = appraise ? appraise->appraise_ratio : 0.0f;
    const int cap = info->star_max - (appraise ? appraise->decrease_Maxstar : 0);
    int64_t total = experience + target->starExp();
    int star = target->star();
    // Climbs one star per round while the experience covers the need. With a cap of 5, star 2 and
    // 250 points, needs of 100 and 200 lead to star 3 with 150 left, which is short of 200.
    // Reaching the cap ends the loop.
    while (true) {
        const auto need = static_cast<int64_t>(ratio * StarValue(star, &Wexlo::WeaponStar::promote_exp));
        if (total < need) break;
        ++star;
        if (star >= cap) {
            total = 0;  // the top star keeps no experience
            break;
        }
        total -= need;
    }
    target->star(star);
    target->starExp(static_cast<int>(total));
    money->Gold(money->Gold() - price);

    nlohmann::json sync{{"update", nlohmann::json::array({ServiceUtil::SyncEntry(table, *target),
                                                          ServiceUtil::SyncEntry(Constant::tbl_player_money, *money)})}};
    // The first push turns the missing "delete" entry into an array; the consumed rows are removed
    // by the same reply that raises the target.
    for (const Row& row : consumed) sync["delete"].push_back(ServiceUtil::SyncEntry(table, row));
    return {{"ec", ServiceErrorCode::Success}, {"sync", sync}};
}

}  // namespace

void WeaponStarUpgradeService::weaponStarUpgrade(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "WeaponStarUpgradeService.weaponStarUpgrade";
    auto reply = [&](const nlohmann::json& r) { ServiceUtil::Reply(name, request, r, succ); };
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto type = ServiceUtil::RequiredInt(request, "weapon_type");
    if (!id || !type || !ServiceUtil::Present(request, "consume"))
        return reply(ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter));
    std::vector<int> consumeIds;
    std::set<int> seen;
    try {
        // Only the keys matter: each is the row id of one copy, and the value beside it is not
        // used.
        for (const auto& [key, value] : ToolUtil::SplitByEquals(request.at("consume"))) {
            const int rowId = ToolUtil::ParseInt(key);
            // The target eating itself, or one copy counted twice, would mint stars.
            if (rowId == *id || !seen.insert(rowId).second)
                return reply(ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter));
            consumeIds.push_back(rowId);
        }
    } catch (const AssertException&) {
        return reply(ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter));  // no id list
    }
    // The type selects table, row class and accessor together; these three must match.
    if (*type == 0)
        return reply(Promote<T_PlayerWeapon>(Constant::tbl_player_weapon, *id, consumeIds, &T_PlayerWeapon::weaponId));
    if (*type == 1)
        return reply(Promote<T_PlayerSkill>(Constant::tbl_player_skill, *id, consumeIds, &T_PlayerSkill::skillId));
    // A type other than 0 or 1 has no table to search, so it is answered as not owned.
    reply(ServiceUtil::ErrorReply(ServiceErrorCode::NotOwned));
}
