/*
 * Pays out one sign-in day by turning a table row into six awards and answering with the changed
 * rows. Both public calls run the same claim; they differ in the award table they read and in
 * whether a claim counter is raised. The claim checks the request, the player, the award row and
 * the money row first. Only then does it grant the items into shared buffers, build the sync from
 * them, and append the counter and the achievements.
 */
#include "services/NewBieSignAwardService.h"

#include <optional>
#include <string>

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

namespace {
const std::string kService_NewBieSignAwardService = "NewBieSignAwardService.";
constexpr int kClaimCounterType = 1;  // module status whose int3 counts the newcomer claims
constexpr int kFirstItemRev = 1101;   // the first item's revision, whatever the row says

const Wexlo::NewbieSignAward* HolidayRow(int day) {
    // The holiday rows use the same record type as the newcomer's, so the table has to be named
    // here and searched by id instead of going through GetById.
    const auto rows = Wexlo::DAO<Wexlo::NewbieSignAward>::GetAllInfos("NationalAward");
    if (!rows) return nullptr;
    for (const Wexlo::NewbieSignAward* row : *rows)
        if (row->id == day) return row;  // the first row of an id, as the cache would keep
    return nullptr;
}

// The claim both sign-ins share; `counted` adds the newcomer's claim counter.
void Claim_NewBieSignAwardService(const std::string& op, const ServiceRequest& request,
                                  const ServiceSuccess& succ, bool counted) {
    auto reply = [&](const nlohmann::json& answer) {
        ServiceUtil::Reply(kService_NewBieSignAwardService + op, request, answer, succ);
    };
    auto error = [&](int code) { reply(ServiceUtil::ErrorReply(code)); };

    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto day = ServiceUtil::IntParam(request, "day");
    // IntParam gives 0 for an absent day, so only a day text that is no whole number is refused
    // here. An absent day goes on to the award lookup as day 0.
    if (!pid || !day) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);

    std::optional<T_PlayerMouduleStatus> counter;
    if (counted) {
        // The counter is raised in this local row only and reaches the reply after the checks
        // below. A claim refused for a missing award or money row is therefore not counted.
        counter = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
            Constant::tbl_player_module_status,
            {std::string("player_id"), *pid, std::string("type"), kClaimCounterType});
        if (counter) {
            counter->Int3(counter->Int3() + 1);
        } else {
            // The first claim has no stored row, so one is made with its owner, type and a count
            // of 1.
            counter.emplace();
            counter->Player_id(*pid);
            counter->Type(kClaimCounterType);
            counter->Int3(1);
        }
    }

    const Wexlo::NewbieSignAward* award =
        counted ? Wexlo::DAO<Wexlo::NewbieSignAward>::GetById(*day) : HolidayRow(*day);
    if (!award) return error(ServiceErrorCode::StepCannotApply);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    auto& util = ServiceUtil::Instance();
    auto& service = NewBieSignAwardService::Instance();
    GrantBuffers buffers;
    MoneyFlags flags;
    // All six slots share one set of buffers, so the same counted item in two slots stacks in one
    // row: 5 stored and two slots of 10 give 25. Slots with item id 0 are skipped by addItem.
    for (const AwardTriple& item : service.parseSign7WardItemList(*award))
        util.addItem(&*player, &*money, buffers, item, *pid, flags);
    nlohmann::json sync = util.getItemInfoSyncMap(&*player, &*money, buffers, flags);
    // The counter and the achievements are appended after getItemInfoSyncMap, because that call
    // creates the sync object they are added to.
    if (counter) service.addPlayerMoudleToSyncMap(*counter, sync);
    AchivementList achievements;
    // The achievements are worked out from the filled buffers, so this must follow the grant loop.
    util.updateItemRelatedAchive(buffers.weapons, buffers.skills, buffers.decorations, buffers.lansqs, *pid,
                                 achievements);
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    reply({{"ec", ServiceErrorCode::Success}, {"em", ""}, {"sync", sync}});
}

}  // namespace

NewBieSignAwardService& NewBieSignAwardService::Instance() {
    static NewBieSignAwardService instance;
    return instance;
}

void NewBieSignAwardService::newBieSignAward(const ServiceRequest& request, const ServiceSuccess& succ,
                                             const ServiceFail&, const ServiceFail&) {
    Claim_NewBieSignAwardService("newBieSignAward", request, succ, true);
}

void NewBieSignAwardService::newBieSignAwardNew(const ServiceRequest& request, const ServiceSuccess& succ,
                                                const ServiceFail&, const ServiceFail&) {
    Claim_NewBieSignAwardService("newBieSignAwardNew", request, succ, false);
}

// Turns the row's numbered columns into a list that addItem can take one by one. Only the revision
// of slot 1 is not read from the row.
std::vector<AwardTriple> NewBieSignAwardService::parseSign7WardItemList(const Wexlo::NewbieSignAward& a) {
    return {{a.item1_id, a.item1_num, kFirstItemRev},  {a.item2_id, a.item2_num, a.item2_rev_id},
            {a.item3_id, a.item3_num, a.item3_rev_id}, {a.item4_id, a.item4_num, a.item4_rev_id},
            {a.item5_id, a.item5_num, a.item5_rev_id}, {a.item6_id, a.item6_num, a.item6_rev_id}};
}

void NewBieSignAwardService::addPlayerMoudleToSyncMap(const T_PlayerMouduleStatus& row,
                                                      nlohmann::json& sync) {
    sync["update"].push_back(ServiceUtil::SyncEntry(Constant::tbl_player_module_status, row));
}
