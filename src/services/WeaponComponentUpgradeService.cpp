/*
 * Raises one part of a weapon by a level against gold or diamonds. WeaponComponentUpgrade finds
 * the table row of the next level, checks the price and takes it from a local copy of the money
 * row. It then either raises the level at once through WeaponComponentUpgradeCompletet or hands
 * the part to WeaponPartUpgradeManager as a timed upgrade. WeaponComponentUpgradeCompletet is the
 * one place here that writes a level column, and it also closes the part's timer entry. Changed
 * rows leave both methods only in the sync of a reply.
 */
#include "services/WeaponComponentUpgradeService.h"

#include <cmath>

#include "armory/StorageManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "common/StaticVoidCtrl.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "services/DailyTaskService.h"
#include "services/ServiceErrorCode.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

WeaponComponentUpgradeService& WeaponComponentUpgradeService::Instance() {
    static auto* instance = new WeaponComponentUpgradeService();
    return *instance;
}

namespace {

// The values are those of the request's "CostType", so they must not be renumbered.
enum CostType { Gold = 0, Diamond = 1, GemForGold = 2, FinishNow = 3 };

// The level columns of the parts 0 ... 5, in part order.
struct LevelColumn_WeaponComponentUpgradeService {
    // Getter and setter share one name in T_PlayerWeapon; the types of these two pointers pick the
    // right overload.
    int (T_PlayerWeapon::*get)() const;
    void (T_PlayerWeapon::*set)(int);
};
// The position in the table is the part number, so reordering the lines would raise the wrong
// part.
constexpr LevelColumn_WeaponComponentUpgradeService kLevels_WeaponComponentUpgradeService[] = {
    {&T_PlayerWeapon::lvCrit, &T_PlayerWeapon::lvCrit},
    {&T_PlayerWeapon::lvRof, &T_PlayerWeapon::lvRof},
    {&T_PlayerWeapon::lvAmmo, &T_PlayerWeapon::lvAmmo},
    {&T_PlayerWeapon::lvPrecise, &T_PlayerWeapon::lvPrecise},
    {&T_PlayerWeapon::lvPenetrate, &T_PlayerWeapon::lvPenetrate},
    {&T_PlayerWeapon::lvRecoil, &T_PlayerWeapon::lvRecoil},
};
const LevelColumn_WeaponComponentUpgradeService* Column_WeaponComponentUpgradeService(int part) {
    // Null for a part outside the table; callers must test it before using the column.
    return part >= 0 && part < 6 ? &kLevels_WeaponComponentUpgradeService[part] : nullptr;
}

std::optional<T_PlayerWeapon> WeaponRow(int weaponId) {
    return Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(Constant::tbl_player_weapon,
                                                           {std::string("id"), weaponId});
}

// The finish-now price of the running upgrade towards the row; nothing when none runs.
std::optional<int64_t> FinishNowPrice(int rowId) {
    // An entry matches by the id of the level row it leads to, so callers pass the next level's
    // id, not the weapon's. Completed entries are passed over.
    for (const auto& item : WeaponPartUpgradeManager::Instance().PartUpgradeItemList)
        if (item->weaponPartInfo && item->weaponPartInfo->id == rowId &&
            item->upgradeState != UpgradeState::CompletedUpgrade)
            return item->CureentConsumGem();
    return std::nullopt;
}

}  // namespace

std::optional<int64_t> WeaponComponentUpgradeService::GemAlternative(int64_t costGold) {
    const auto base = static_cast<int>(StaticValueManager::Instance().GetStaticValue(StaticType::WeaponUpgradeMoneyChange));
    const int32_t rate = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(base));
    // Refusing a rate below 1 also keeps the division below from dividing by zero.
    if (rate < 1) return std::nullopt;
    // Rounded up so that a remainder still costs a diamond: 1000 gold at a rate of 300 is 3.33 and
    // costs 4.
    return static_cast<int64_t>(std::ceil(static_cast<float>(costGold) / static_cast<float>(rate)));
}

void WeaponComponentUpgradeService::WeaponComponentUpgrade(const ServiceRequest& request,
                                                           const ServiceSuccess& succ) {
    const std::string name = "WeaponComponentUpgradeService.WeaponComponentUpgrade";
    auto error = [&](int code, bool hideWait = true) {
        if (hideWait) HudManager::Instance().HideWaitView();
        ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ);
    };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto part = ServiceUtil::RequiredInt(request, "part");
    const auto costType = ServiceUtil::RequiredInt(request, "CostType");
    if (!pid || !id || !part || !costType) return error(ServiceErrorCode::BadParameter);

    auto weapon = WeaponRow(*id);
    if (!weapon) return error(ServiceErrorCode::NotOwned);
    const LevelColumn_WeaponComponentUpgradeService* column = Column_WeaponComponentUpgradeService(*part);
    // The row id is made from weapon, part and current level plus one. A bad part gives 0 and no
    // row, and is refused below like a part with no level left.
    const int nextId = column ? Wexlo::WeaponPartInfo::PartId(*id, *part, ((*weapon).*column->get)() + 1) : 0;
    const auto* next = column ? Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(nextId) : nullptr;
    if (!next || next->Level >= 6) return error(ServiceErrorCode::PartAtTopLevel);

    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // Besides its table row, the weapon must be in the storage model before a gold or diamond
    // payment is taken.
    const bool inModel = StorageManager::Instance().weaponDict.Contains(*id);

    // The diamonds of cost types 2 and 3 must be the figure we would ask ourselves: a price the
    // requester picks would buy the level for anything.
    std::optional<int64_t> charge;
    if (*costType == GemForGold || *costType == FinishNow) {
        const auto jewel = ServiceUtil::RequiredInt(request, "NeedJewel");
        // Type 2 converts the gold price of the next level; type 3 asks the running upgrade. When
        // no upgrade is running there is no figure, and the request is refused as a bad parameter.
        const auto own = *costType == GemForGold ? GemAlternative(next->cost_gold) : FinishNowPrice(nextId);
        if (!jewel || *jewel < 0 || !own || *own != *jewel) return error(ServiceErrorCode::BadParameter);
        charge = *jewel;
    }

    bool complete = false;  // raise the level in this request
    bool timed = false;     // hand a timed upgrade to the timers
    // Each paid case checks the funds before it deducts, and at most one of the two flags ends up
    // set. The deduction touches only the local money row, so a refusal costs nothing.
    switch (*costType) {
        case Gold:
            if (money->Gold() < next->cost_gold) return error(ServiceErrorCode::NotEnoughGold);
            if (!inModel) return error(ServiceErrorCode::NotOwned);
            money->Gold(money->Gold() - next->cost_gold);
            // A level without an upgrade time is raised at once; a time of 60, say, goes to the
            // timers instead.
            complete = next->time <= 0;
            timed = !complete;
            break;
        case Diamond:
            if (money->Diamond() < next->cost_gem) return error(ServiceErrorCode::NotEnoughDiamond);
            if (!inModel) return error(ServiceErrorCode::NotOwned, false);
            money->Diamond(money->Diamond() - next->cost_gem);
            complete = next->time <= 0;
            timed = !complete;
            break;
        case GemForGold:
        case FinishNow:
            if (money->Diamond() < *charge) return error(ServiceErrorCode::NotEnoughDiamond);
            // The timer entry for this level is closed first, so type 2 can start a new one
            // afterwards.
            WeaponPartUpgradeManager::Instance().SetCompleteUpgrade(nextId);
            money->Diamond(money->Diamond() - *charge);
            // Type 2 replaces only the gold, so a level with an upgrade time still has to wait;
            // type 3 pays for the time itself and completes whatever the time is.
            complete = *costType == FinishNow || next->time <= 0;
            timed = !complete;
            break;
        default:
            break;  // no charge and no level; the daily task still counts
    }

    // The completion runs as a request of its own with its own reply, which carries the weapon
    // row; this method's reply carries only the money row. The empty callback keeps the caller's
    // succ from being called twice.
    if (complete)
        WeaponComponentUpgradeCompletet({{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
                                         {"id", request.at("id")},
                                         {"part", request.at("part")}},
                                        [](const nlohmann::json&) {});
    else if (timed)
        WeaponPartUpgradeManager::Instance().Upgrade(*id, *part, 0, [] {});

    const nlohmann::json reply{{"ec", ServiceErrorCode::Success},
                               {"sync", ServiceUtil::MoneySync(*money)}};
    // An accepted request counts as one step of the daily task, also when it has only started a
    // timed upgrade.
    DailyTaskService::Instance().UpdateDailyTaskService(static_cast<int>(DailyTaskType::WeaponUpgrade), 1,
                                                        [](const nlohmann::json&) {
                                                            EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red);
                                                        });
    ServiceUtil::Reply(name, request, reply, succ);
}

// Called directly for an immediate level and as a request of its own once a timed upgrade is over.
// It takes no payment.
void WeaponComponentUpgradeService::WeaponComponentUpgradeCompletet(const ServiceRequest& request,
                                                                   const ServiceSuccess& succ) {
    const std::string name = "WeaponComponentUpgradeService.WeaponComponentUpgradeCompletet";
    auto error = [&](int code) {
        HudManager::Instance().HideWaitView();
        ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ);
    };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto part = ServiceUtil::RequiredInt(request, "part");
    if (!pid || !id || !part) return error(ServiceErrorCode::BadParameter);
    auto weapon = WeaponRow(*id);
    if (!weapon) return error(ServiceErrorCode::NotOwned);

    int level = 0;  // a part outside 0 ... 5 raises nothing
    if (const LevelColumn_WeaponComponentUpgradeService* column =
            Column_WeaponComponentUpgradeService(*part)) {
        // The level is raised on the local copy of the row and counts only once that copy is sent
        // in the sync.
        level = ((*weapon).*column->get)() + 1;
        ((*weapon).*column->set)(level);
    }
    // No timer check: the part page asks only once the time is over, and the early finish closed it.
    WeaponPartUpgradeManager::Instance().SetCompleteUpgrade(Wexlo::WeaponPartInfo::PartId(*id, *part, level));
    // A part at level 6 reaches 7 here and is refused: the raised copy is dropped, and the reply
    // holds no weapon row. The timer entry has already been closed by then.
    if (level >= 7) return error(ServiceErrorCode::PartAtTopLevel);
    ServiceUtil::Reply(name, request,
                       {{"ec", ServiceErrorCode::Success},
                        {"sync", {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_weapon, *weapon)})}}}},
                       succ);
}
