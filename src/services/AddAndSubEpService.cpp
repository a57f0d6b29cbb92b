/*
 * Each operation here is a small change to one player row, run through a shared frame.
 * ChangePlayer reads the parameters and the row, calls the lambda it was given and answers with
 * the altered row, so the operations differ only in that lambda and in whether they need "num".
 * The ceiling they work with comes from the card in force.
 */
#include "services/AddAndSubEpService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"
#include "data/records/VipCardBase.h"

namespace {

const std::string kService_AddAndSubEpService = "AddAndSubEpService.";

// Asked anew on each call instead of being kept, so a request works with the maximum of the
// moment.
int MaxEp() {
    return static_cast<int>(VipCardBase::InForce().energyMax());
}

// Reads the player of "pid", lets `change` alter it and answers with its row; 10000 when a key
// is missing or malformed, 2 when the row is missing (nothing is written then).
template <class Change>
void ChangePlayer(const std::string& operation, const ServiceRequest& request, const ServiceSuccess& succ,
                  bool needsNum, Change change) {
    const std::string name = kService_AddAndSubEpService + operation;
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    // An operation without an amount gets 0 here, which lets the check below treat both kinds
    // alike; its lambda ignores the number.
    const auto num = needsNum ? ServiceUtil::RequiredInt(request, "num") : std::optional<int>(0);
    if (!pid || !num) return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter), succ);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);
    // Must come before the row is turned into a sync entry, or the answer would carry the old
    // values.
    change(*player, *num);
    const nlohmann::json items = nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player, *player)});
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"data", items}, {"sync", {{"update", items}}}},
                       succ);
}

}  // namespace

AddAndSubEpService& AddAndSubEpService::Instance() {
    return FrameWork::KeptInstance<AddAndSubEpService>([] { return new AddAndSubEpService(); });
}

// With c = 60 and m = 100, 50 + 20 gives 60, 50 - 70 gives 0 and 20 + 15 gives 35. The sum is made
// in 64 bits, so a huge amount from the request cannot overflow before it is limited.
int AddAndSubEpService::NewEnergy(int e, int n, int c, int m) {
    const int64_t total = static_cast<int64_t>(e) + n;
    if (total >= c) return c;
    if (total < 1) return 0;
    if (total >= m) return m;
    return static_cast<int>(total);
}

void AddAndSubEpService::AddAndSubEp(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                     const ServiceFail&) {
    ChangePlayer("AddAndSubEp", request, succ, true, [](T_Player& player, int num) {
        player.ep(NewEnergy(player.ep(), num, player.Ep_update(), MaxEp()));
    });
}

void AddAndSubEpService::AddEpCallBack(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                       const ServiceFail&) {
    ChangePlayer("AddEpCallBack", request, succ, false, [](T_Player& player, int) {
        // The ceiling goes up together with the energy, so the filled value does not stand above
        // it.
        player.Ep_update(MaxEp());
        player.ep(MaxEp());
    });
}

void AddAndSubEpService::AddTotalEp(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                    const ServiceFail&) {
    ChangePlayer("AddTotalEp", request, succ, false, [](T_Player& player, int) { player.Ep_update(MaxEp()); });
}
