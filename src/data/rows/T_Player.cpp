/*
 * Applies experience, energy refills and currency gains to the role and money rows, taking level
 * costs and VIP values from configuration records. A negative gain returns -1 before any member
 * changes.
 */
#include "data/rows/T_Player.h"

#include <optional>

#include "core/Constant.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"  // layer: addExp moves the level achievement into its caller's sync list
#include "data/records/VipCardBase.h"

namespace {

std::optional<int> ExpToNextLevel(int level) {
    auto row =
        Wexlo::DAO<Wexlo::ActorUpgrade>::GetInfoWithCondition("ActorUpgrade", {std::string("id"), level});
    if (!row) return std::nullopt;
    return row->exp;
}

}  // namespace

int T_Player::addExp(int paraExp, AchivementList& updateAchiveList) {
    if (paraExp < 0) return -1;
    exp_ += paraExp;
    auto levels = Wexlo::DAO<Wexlo::ActorUpgrade>::GetAllInfos("ActorUpgrade");
    const int n = levels ? static_cast<int>(levels->size()) : 0;
    // n is the record count and also the top level, so ids must run from 1 without gaps. At the
    // top, or without records, experience falls to 0.
    if (level_ >= n) {
        exp_ = 0;
        return 0;
    }
    int i = 0;
    std::optional<int> need = ExpToNextLevel(level_);
    // A level row missing inside 1..n is a configuration error: the climb stops there.
    while (need && exp_ >= *need) {
        // The remainder carries over. With ten levels, costs of 100, 120 and 200, and 250
        // experience at level 1, the climb ends at level 3 with 30 left.
        exp_ -= *need;
        ++i;
        if (level_ + i >= n) {
            exp_ = 0;
            break;
        }
        need = ExpToNextLevel(level_ + i);
    }
    level_ += i;
    if (i > 0)
        ServiceUtil::Instance().updateAchivement(Constant::achieve_actor_level, level_, 0, id,
                                                 updateAchiveList);
    return i;
}

int T_Player::addEPByDaimond() {
    int cap = static_cast<int>(VipCardBase::InForce().energyMax());
    ep_ = cap;
    ep_update_ = cap;
    return ep_;
}

int T_PlayerMoney::addGold(int64_t addGold, bool isBattle) {
    if (addGold < 0) return -1;
    int64_t amount = addGold;
    if (isBattle) {
        // The cast drops the fraction: 15 gold with a factor of 1.5 adds 22.
        amount = static_cast<int64_t>(static_cast<float>(addGold) * VipCardBase::InForce().goldPromote());
    }
    gold_ += amount;
    return 0;
}

int T_PlayerMoney::adddDiamond(int64_t adddDiamond) {
    if (adddDiamond < 0) return -1;
    diamond_ += adddDiamond;
    return 0;
}

int T_PlayerMoney::addClgGold(int64_t addCertificate) {
    if (addCertificate < 0) return -1;
    clg_gold_ += addCertificate;
    return 0;
}
