/*
 * Works out what a gold or diamond pack shows and takes it from press to grant. Buy freezes the
 * amounts from Shown as a promise and passes it to the purchase road; the road's handler for the
 * product, set by RegisterGrants, runs Grant, which sends the request together with the
 * first-purchase mark. Grant leaves its doubling in lastDoubled_, where Buy's callback picks it up
 * for the caller. RegisterGrants must have run before a purchase can reach Grant.
 */
#include "store/topup/CurrencyPack.h"

#include <memory>

#include "common/StaticVoidCtrl.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/Log.h"
#include "platform/GAEventKey.h"
#include "services/DBuyService.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/PurchaseRoad.h"
#include "ui/widgets/TopMenu.h"

namespace {

void Note_CurrencyPack(const std::string& text) {
    engine::Trace::Line("purchase", text);
}

}  // namespace

int32_t CurrencyPack::ScaledGold(const Wexlo::Recharge& row) {
    return StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(row.gold));
}

std::string CurrencyPack::AmountText(int64_t amount) {
    if (amount > 9999) return TopMenu::ConverInfo(TopMenu::ConvertInt(amount));
    return std::to_string(amount);
}

std::string CurrencyPack::Name(const Wexlo::Recharge& row) {
    return Name(row, IsGold(row) ? PriceType::Gold : PriceType::Diamond);
}

std::string CurrencyPack::Name(const Wexlo::Recharge& row, PriceType currency) {
    // Group 1 reads mall14 as gold and mall7 as diamonds, so the text keys must keep these two
    // offsets.
    const std::string key = "mall" + std::to_string(row.group + (currency == PriceType::Gold ? 13 : 6));
    return Wexlo::Localization::GetText(key);
}

bool CurrencyPack::FirstPending(const Wexlo::Recharge& row) {
    return module_state::GetFirstSku(row.google_play);
}

std::string CurrencyPack::FirstPurchaseEvent(const Wexlo::Recharge& row) {
    static const char* const kPrices[] = {"0099", "0499", "0999", "1999", "2999", "4999", "9999"};
    const int base = IsGold(row) ? 100 : IsDiamond(row) ? 200 : 0;
    // Ids count from 101 for gold and 201 for diamonds: gold row 103 gives index 2 and
    // FirstPurCoin0999, while 108 gives index 7 and no event.
    const int index = row.id - base - 1;
    if (base == 0 || index < 0 || index >= 7) return "";
    return std::string(IsGold(row) ? "FirstPurCoin" : "FirstPurDiam") + kPrices[index];
}

PurchasePromise CurrencyPack::Shown(const Wexlo::Recharge& row, const std::string& place) {
    PurchasePromise shown;
    shown.place = place;
    shown.doubled = FirstPending(row);
    // 32-bit doubling, wrapping as the grant's own arithmetic did
    const uint32_t times = shown.doubled ? 2u : 1u;
    // Multiplied as unsigned because signed overflow is undefined: 1,500,000,000 doubled comes out
    // as -1,294,967,296.
    shown.gold = static_cast<int32_t>(static_cast<uint32_t>(ScaledGold(row)) * times);
    shown.diamond = static_cast<int32_t>(static_cast<uint32_t>(row.diamond) * times);
    return shown;
}

void CurrencyPack::RegisterGrants() {
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    if (!rows) return;
    for (const auto* row : *rows) {
        if ((!IsGold(*row) && !IsDiamond(*row)) || row->google_play.empty()) continue;
        // The handler keeps the id, not the row pointer, and Grant looks the row up again when it
        // runs.
        const int id = row->id;
        PurchaseRoad::Instance().SetGrant(row->google_play,
                                          [id](const SDK::Purchase&, const PurchaseRoad::Promise& promise,
                                               const PurchaseRoad::Written& written) { Grant(id, promise, written); });
    }
}

// Tests: what the presses and grants noted goes with the managers (ResetSingletons).
void CurrencyPack::ForgetAll() {
    lastDoubled_.clear();
}

void CurrencyPack::Grant(int rowId, const std::optional<PurchasePromise>& promise,
                         const std::function<void(bool written)>& written) {
    const Wexlo::Recharge* row = Wexlo::DAO<Wexlo::Recharge>::GetById(rowId);
    if (!row) {
        Note_CurrencyPack("pack " + std::to_string(rowId) + " is missing; not granted");
        return written(false);
    }
    // The buy's promise pays what its place showed, doubling included; an order without one (an
    // older build, another device) is doubled while the mark is still missing.
    const bool doubled = promise ? promise->doubled : FirstPending(*row);
    // Each row has its own mark, typed by the base plus the row id; it travels in the same dBuy
    // call as the goods.
    PlayerModuleStatus mark(module_state::FirstSkuTypeBase + rowId);
    mark.int1 = 1;
    ServiceRequest request{{"gp", std::to_string(rowId)},
                           {"playerId", std::to_string(ServiceUtil::CurrentPlayerId())},
                           {"isFirstTime", doubled ? "1" : "0"}};
    // Without a promise the request carries no amounts, just the pack, the player and the doubling
    // flag.
    if (promise) request["gold"] = std::to_string(promise->gold), request["diamond"] = std::to_string(promise->diamond);
    // Shared with both handlers so the check after dBuy can tell whether either ran; if neither
    // did, written still hears false.
    auto answered = std::make_shared<bool>(false);
    const std::string product = row->google_play;
    DBuyService::Instance().dBuy(
        request, mark,
        [rowId, doubled, product, written, answered](const nlohmann::json&) {
            *answered = true;
            // Stored before written(true), so the value is already there when the buyer's callback
            // looks for it.
            lastDoubled_[rowId] = doubled;
            FrameWork::ClearWithManagers<CurrencyPack>(ForgetAll);
            module_state::RecordSku(product);
            Note_CurrencyPack("pack " + std::to_string(rowId) + " granted" + (doubled ? " doubled" : ""));
            written(true);
        },
        [rowId, written, answered](int code) {
            *answered = true;
            Note_CurrencyPack("pack " + std::to_string(rowId) + " grant refused (" + std::to_string(code) +
                              ")");
            written(false);
        });
    if (!*answered) written(false);
}

void CurrencyPack::Buy(const Wexlo::Recharge& row, const std::string& place, const Bought& bought) {
    const int id = row.id;
    Note_CurrencyPack("buy pack " + std::to_string(id));
    PurchaseRoad::Instance().Buy(
        row.google_play,
        [id, bought](bool granted) {
            if (!granted) return;
            // Asks count first, so a pack without an entry reads as not doubled and the lookup
            // adds nothing to the map.
            if (bought) bought(lastDoubled_.count(id) ? lastDoubled_[id] : false);
        },
        Shown(row, place));
}
