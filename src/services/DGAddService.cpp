/*
 * Builds money requests for the signed-in player and carries them out by adding to the player's
 * money row. The builders turn amounts or currencies into text keys, then go through Send, or
 * through Carry when a module status row has to be written with the money. Both set the player id
 * and end in Add, which checks everything before it changes a balance. The reply's "Money" part is
 * turned back into an AddMoney for the caller.
 */
#include "services/DGAddService.h"

#include "core/Constant.h"
#include "core/Debug.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"
#include "services/module_state.h"
#include "services/UpdatePtimeService.h"

namespace {

// Gives names for log messages only; the return after the switch covers a value outside the listed
// ones.
const char* NameOf_DGAddService(PriceType type) {
    switch (type) {
        case PriceType::None: return "None";
        case PriceType::Gold: return "Gold";
        case PriceType::Diamond: return "Diamond";
        case PriceType::PKCoin: return "PKCoin";
        case PriceType::Clg_Gold: return "Clg_Gold";
    }
    return "Unknown";
}

// Expects "Money" at the top level of what it is given. A missing or wrongly typed part leaves
// that field at its default instead of failing, and only Gold and Gem are read across.
AddMoney ReadAddMoney(const nlohmann::json& data) {
    AddMoney added;
    if (!data.is_object()) return added;
    auto money = data.find("Money");
    if (money == data.end() || !money->is_object()) return added;
    if (auto gold = money->find("Gold"); gold != money->end() && gold->is_number_integer()) added.Gold = gold->get<int>();
    if (auto gem = money->find("Gem"); gem != money->end() && gem->is_number_integer()) added.Gem = gem->get<int>();
    return added;
}

}  // namespace

DGAddService& DGAddService::Instance() {
    return FrameWork::KeptInstance<DGAddService>([] { return new DGAddService(); });
}

// These are the keys Add reads from a request, so the two must change together. "pvp_gold" has a
// key here, but Add neither reads nor reports it.
std::optional<std::string> DGAddService::GetMoneyString(PriceType type) {
    switch (type) {
        case PriceType::Gold: return "gold";
        case PriceType::Diamond: return "gem";
        case PriceType::PKCoin: return "pvp_gold";
        case PriceType::Clg_Gold: return "clg_gold";
        default: return std::nullopt;
    }
}

bool DGAddService::isDiscountProduct(const std::string& id) {
    return UpdatePtimeService::isDiscountProduct(id);
}

void DGAddService::gAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                        const ServiceFail&) {
    Add(request, nullptr, succ, nullptr);
}

void DGAddService::Add(const ServiceRequest& request, const PlayerModuleStatus* carried, const ServiceSuccess& succ,
                       const ServiceFail& fail) {
    const std::string name = "DGAddService.gAdd";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ, true, fail); };
    const auto pid = ServiceUtil::RequiredInt(request, "playerId");
    const auto gold = ServiceUtil::IntParam(request, "gold");
    const auto gem = ServiceUtil::IntParam(request, "gem");
    const auto clg = ServiceUtil::IntParam(request, "clg_gold");
    // All three amounts are checked before the first one is added, so a malformed "clg_gold" also
    // holds back the gold.
    if (!pid || !gold || !gem || !clg) return error(ServiceErrorCode::BadParameter);
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    // Holds the requested amounts under their reply names, and only for keys that were sent: a
    // request with "gem" 5 alone reports {"Gem": 5}. These are not the new balances.
    nlohmann::json reported = nlohmann::json::object();
    if (ServiceUtil::Present(request, "gold")) {
        money->addGold(*gold, false);
        reported["Gold"] = *gold;
    }
    if (ServiceUtil::Present(request, "gem")) {
        money->adddDiamond(*gem);
        reported["Gem"] = *gem;
    }
    if (ServiceUtil::Present(request, "clg_gold")) {
        money->addClgGold(*clg);
        reported["Clg_Gold"] = *clg;
    }
    nlohmann::json sync = ServiceUtil::MoneySync(*money);
    // The caller's record goes into the same update list as the money, so one write covers both.
    if (carried)
        sync["update"].push_back(
            ServiceUtil::SyncEntry(Constant::tbl_player_module_status, module_state::StatusRow(*pid, *carried)));
    ServiceUtil::Reply(name, request,
                       {{"ec", ServiceErrorCode::Success}, {"data", {{"Money", reported}}}, {"sync", sync}}, succ,
                       true, fail);
}

// Takes the request by value because it adds the player id, replacing one that was already there.
// The wrapped callback copies `succ`, so it does not depend on the caller's object staying alive.
void DGAddService::Send(ServiceRequest request, const AddMoneyCallback& succ) {
    request["playerId"] = std::to_string(ServiceUtil::CurrentPlayerId());
    gAdd(request, [succ](const nlohmann::json& data) {
        if (succ) succ(ReadAddMoney(data));
    });
}

void DGAddService::AddReward(int64_t gold, int64_t gems, const AddMoneyCallback& succ) {
    Send({{"gold", std::to_string(gold)}, {"gem", std::to_string(gems)}}, succ);
}

void DGAddService::AddReward(int64_t gold, int64_t gems, const PlayerModuleStatus& carried,
                             const AddMoneyCallback& succ, const MessageCallback& fail) {
    Carry({{"gold", std::to_string(gold)}, {"gem", std::to_string(gems)}}, carried, succ, fail);
}

void DGAddService::AddCurrency(const std::optional<Currency>& currency, const AddMoneyCallback& succ,
                               const MessageCallback& fail) {
    // The optional is spelled out with its type because a bare nullopt would fit both the single
    // and the list overload. The list form then logs the null and tells `fail`.
    if (!currency) return AddCurrency(std::optional<std::vector<Currency>>(), succ, fail);
    AddCurrency(std::optional<std::vector<Currency>>(std::vector<Currency>{*currency}), succ, fail);
}

void DGAddService::AddCurrency(const Currency& currency, const PlayerModuleStatus& carried,
                               const AddMoneyCallback& succ, const MessageCallback& fail) {
    // The key is settled before any request exists, so an unsupported price type leaves `carried`
    // unwritten as well.
    const auto key = GetMoneyString(currency.PriceType);
    if (!key) {
        Debug::LogError(std::string("Add Curreny Error, Can't Operate Money PriceType:") +
                        NameOf_DGAddService(currency.PriceType));
        if (fail) fail("");
        return;
    }
    Carry({{*key, std::to_string(currency.Price)}}, carried, succ, fail);
}

void DGAddService::Carry(ServiceRequest request, const PlayerModuleStatus& carried, const AddMoneyCallback& succ,
                         const MessageCallback& fail) {
    request["playerId"] = std::to_string(ServiceUtil::CurrentPlayerId());
    Add(
        request, &carried, [succ](const nlohmann::json& data) {
            if (succ) succ(ReadAddMoney(data));
        },
        [fail](int) {
            // The error code is dropped here; callers learn only that the grant failed.
            if (fail) fail("");
        });
}

void DGAddService::AddCurrency(const std::optional<std::vector<Currency>>& currencies, const AddMoneyCallback& succ,
                               const MessageCallback& fail) {
    auto refuse = [&](const std::string& message) {
        Debug::LogError(message);
        if (fail) fail(message);
    };
    if (!currencies) return refuse("Add Curreny Error, param null");
    ServiceRequest request;
    // The whole list becomes one request before anything is sent. If the third currency has no
    // key, the first two are not paid either.
    for (const Currency& currency : *currencies) {
        const auto key = GetMoneyString(currency.PriceType);
        if (!key)
            return refuse(std::string("Add Curreny Error, Can't Operate Money PriceType:") +
                          NameOf_DGAddService(currency.PriceType));
        // try_emplace keeps the first entry of a key: Gold 100 followed by Gold 50 sends only the
        // 100, not the sum.
        request.try_emplace(*key, std::to_string(currency.Price));  // each price type at most once
    }
    // An empty list still gets here and sends a request that adds nothing. Only `succ` goes along,
    // so `fail` hears about bad lists but not about a refused reply.
    Send(std::move(request), succ);
}
