/*
 * Turns the claim of one achievement into a single sync answer. The request passes a chain of
 * checks, the first failing one ending it with its code; then the awards are added to the player
 * and money rows, the claimed row changes state and the rows of the achievements naming it as
 * their unlock_id are prepared. All of it is gathered in one sync object and sent by the reply at
 * the end. Since the checks come before the first grant, an error answer leaves nothing half paid.
 */
#include "services/AchieveAwardService.h"

#include <algorithm>
#include <set>

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

namespace {

const std::string kService_AchieveAwardService = "AchieveAwardService.achieveAward";

// The types whose new tier starts from the best progress of the same type.
bool CarriesProgress(int type) {
    // Built on the first call and reused after that. A type missing here gets no best value from
    // its other tiers in unlockAchivement.
    static const std::set<int> carried = {
        Constant::achieve_weapon_collect_num, Constant::achieve_bless,         Constant::achieve_challenge_score,
        Constant::achieve_actor_level,        Constant::achieve_lans_level,    Constant::achieve_weapon_level,
        Constant::achieve_to_challenge_level, Constant::achieve_headshot,      Constant::achieve_kill_enemy,
        Constant::achieve_collect_decoration};
    return carried.count(type) > 0;
}

std::optional<T_PlayerAchivement> PlayerRow_AchieveAwardService(int playerId, int achiveId) {
    return Wexlo::DAO<T_PlayerAchivement>::GetInfoWithCondition(
        Constant::tbl_player_achivement, {std::string("player_id"), playerId, std::string("achive_id"), achiveId});
}

}  // namespace

AchieveAwardService& AchieveAwardService::Instance() {
    static auto* instance = new AchieveAwardService();
    return *instance;
}

std::vector<AwardTriple> AchieveAwardService::getAwardList(int id) {
    std::vector<AwardTriple> awards;
    const Wexlo::Achivement* record = Wexlo::DAO<Wexlo::Achivement>::GetById(id);
    if (!record) return awards;
    for (const AwardTriple& slot : AwardSlotsOf(*record))
        if (slot.id != 0) awards.push_back(slot);
    return awards;
}

// Treats three groups of types: carried ones take the best Param1 of their type,
// achieve_to_pve_level is judged anew from the passed levels, and the others keep Param1 and
// Status as stored, or as a fresh row has them. Of lastAchive only the player id is used.
T_PlayerAchivement AchieveAwardService::unlockAchivement(const Wexlo::Achivement& unlockAchive,
                                                         const T_PlayerAchivement& lastAchive) {
    const int playerId = lastAchive.Player_id();
    T_PlayerAchivement row;
    if (auto stored = PlayerRow_AchieveAwardService(playerId, unlockAchive.id)) {
        row = *stored;
    } else {
        row.Player_id(playerId);
        row.Achive_id(unlockAchive.id);
    }
    if (CarriesProgress(unlockAchive.type)) {
        // With tier rows at 30 and 45 the best is 45: a new tier asking 50 opens in progress at
        // 45, one asking 45 opens finished at once. Tiers without a row are skipped, so a player
        // with none starts from 0.
        int best = 0;
        if (auto all = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement"))
            for (const Wexlo::Achivement* same : *all) {
                if (same->type != unlockAchive.type) continue;
                if (auto mine = PlayerRow_AchieveAwardService(playerId, same->id))
                    best = std::max(best, mine->Param1());
            }
        row.Param1(best);
        row.Status(best < unlockAchive.param1 ? Constant::achieve_proceed : Constant::achieve_finish);
    } else if (unlockAchive.type == Constant::achieve_to_pve_level) {
        row.Param1(0);
        row.Status(ServiceUtil::Instance().checkHasFinishAllThreeStarPassLevelAchive(playerId, unlockAchive.param2)
                       ? Constant::achieve_finish
                       : Constant::achieve_proceed);
    }
    // Cleared for every type, so a row stored earlier brings no old values along.
    row.Param2(0);
    row.Param3(0);
    return row;
}

void AchieveAwardService::achieveAward(const ServiceRequest& request, const ServiceSuccess& succ) {
    auto reply = [&](const nlohmann::json& answer) {
        ServiceUtil::Reply(kService_AchieveAwardService, request, answer, succ);
    };
    auto error = [&](int code) { reply(ServiceUtil::ErrorReply(code)); };

    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    // Tests whether the numbers are there, not their value: an id of 0 passes and is stopped by
    // the row lookup if no such row exists.
    if (!id || !pid) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto claimed = PlayerRow_AchieveAwardService(*pid, *id);
    if (!claimed) return error(ServiceErrorCode::TaskMissing);
    // Only status 2 goes on to the payment. A status outside 0 to 3 is answered as a success with
    // an empty sync, and nothing is granted.
    switch (claimed->Status()) {
        case 3: return error(ServiceErrorCode::AwardAlreadyClaimed);
        case 1: return error(ServiceErrorCode::TaskNotFinished);
        case 0: return error(ServiceErrorCode::TaskNotInProgress);
        case 2: break;
        default: return reply({{"ec", ServiceErrorCode::Success}, {"sync", nlohmann::json::object()}});
    }
    // Without its record the claim cannot be paid, so it answers as an achievement without award.
    const Wexlo::Achivement* record = Wexlo::DAO<Wexlo::Achivement>::GetById(*id);
    const auto awards = getAwardList(*id);
    if (!record || awards.empty()) return error(ServiceErrorCode::TaskMissing);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    auto& util = ServiceUtil::Instance();
    GrantBuffers buffers;
    MoneyFlags flags;
    // The awards share the same rows and buffers, so the sync map is taken once, after the last of
    // them.
    for (const AwardTriple& award : awards) util.addItem(&*player, &*money, buffers, award, *pid, flags);
    nlohmann::json sync = util.getItemInfoSyncMap(&*player, &*money, buffers, flags);
    claimed->Status(Constant::achieve_award);

    AchivementList achievements;
    std::vector<const Wexlo::Achivement*> unlocked;
    if (auto all = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement"))
        for (const Wexlo::Achivement* next : *all)
            if (next->unlock_id == *id) unlocked.push_back(next);
    if (!unlocked.empty()) {
        // The new rows go into the list as well as the sync, because updateItemRelatedAchive below
        // receives that list too.
        for (const Wexlo::Achivement* next : unlocked) {
            auto row = std::make_shared<T_PlayerAchivement>(unlockAchivement(*next, *claimed));
            achievements.push_back(row);
            util.addPlayerAchiveToSync(*row, sync);
        }
    } else if (record->type == Constant::achieve_view_ads) {
        // Reached only when the claim unlocks nothing. It replaces the award status set above, so
        // it has to run before the claimed row is put into the sync.
        claimed->Status(Constant::achieve_proceed);
        claimed->Param1(0);
    }
    util.addPlayerAchiveToSync(*claimed, sync);
    util.updateItemRelatedAchive(buffers.weapons, buffers.skills, buffers.decorations, buffers.lansqs, *pid,
                                 achievements);
    // Runs after the item-related update so that rows in the list at that point are in the answer.
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    reply({{"ec", ServiceErrorCode::Success}, {"sync", sync}});
}
