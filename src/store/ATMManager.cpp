/*
 * Runs the pig from filling to payout on two linked copies: `pms` is the record that gets saved,
 * and `atm` holds the amount, cap and product derived from it. Fills raise `atm` first, because
 * the cap lives there, and copy the result to `pms`. A save or a written payout ends by rebuilding
 * `atm`, which also moves the purchase grant to the current product. A purchase goes from BuyATM
 * through the road to GrantPurchase, AddAward and RefreshRecord. InitAtmData has to run first,
 * since Save dereferences `pms`.
 */
#include "store/ATMManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/GameRoot.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceErrorCode.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/PurchaseRoad.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

void Note_ATMManager(const std::string& text) {
    engine::Trace::Line("atm", text);
}

std::optional<PlayerModuleStatus_Atm> StoredRecord() {
    return UserRoleManager::Instance().GetPlayerModuleStatus<PlayerModuleStatus_Atm>(Constant::Atm);
}

}  // namespace

// --- loading ---

void ATMManager::InitAtmData() {
    bool changed = false;
    // The stored record wins over the copy in memory; a new one is made only when neither exists.
    if (auto stored = StoredRecord()) {
        pms = *stored;
    } else if (!pms) {
        pms = PlayerModuleStatus_Atm();
        pms->type = Constant::Atm;
        changed = true;
    }
    // A level below 1 also loses its amount, while one above 5 is lowered to 5 and keeps its
    // diamonds.
    if (pms->Level() < 1) {
        pms->Level(1);
        pms->Amount(0);
        changed = true;
    } else if (pms->Level() > 5) {
        pms->Level(5);
        changed = true;
    }
    // Comes before the state check because FillRatio needs the cap of the mended level.
    BuildAtm(*pms);
    const auto state = static_cast<E_AtmState>(pms->State());
    // An out-of-range state, or None on a pig that holds diamonds, is worked out again from the
    // fill. With a cap of 200, 60 gives Unlock, 100 gives Half and 200 gives Full.
    if (pms->State() > static_cast<int>(E_AtmState::Count) ||
        (state == E_AtmState::None && pms->Amount() > 0)) {
        const float r = FillRatio();
        E_AtmState next = E_AtmState::Full;
        if (r <= 0.0001f)
            next = E_AtmState::None;
        else if (r < HalfPercent)
            next = E_AtmState::Unlock;
        else if (r < 1)
            next = E_AtmState::Half;
        pms->State(static_cast<int>(next));
        changed = true;
    }
    Note_ATMManager("loaded " + pms->ToString());
    // The window's end is part of the record, so the countdown resumes where it stood; an end
    // already past closes the window on the first tick.
    if (static_cast<E_AtmState>(pms->State()) == E_AtmState::Full) StartCountDown();
    if (changed) Save();
}

void ATMManager::BuildAtm(const PlayerModuleStatus_Atm& record) {
    atm.emplace(record.Amount());
    atm->CaculateAtmLevel(record.Level());
    RegisterGrant();
}

// Runs on every rebuild but acts only when the product changes: the old grant goes before the new
// one is set. An empty SKU just removes the old grant.
void ATMManager::RegisterGrant() {
    const std::string sku = atm ? atm->SKU : std::string();
    if (sku == grantedSku_) return;
    auto& road = PurchaseRoad::Instance();
    if (!grantedSku_.empty()) road.RemoveGrant(grantedSku_);
    grantedSku_ = sku;
    if (!sku.empty())
        road.SetGrant(sku, [this](const SDK::Purchase& p, const PurchaseRoad::Promise& promise,
                                  const PurchaseRoad::Written& w) { GrantPurchase(p, promise, w); });
}

float ATMManager::FillRatio() const {
    if (!atm) return 0;
    // Without a cap, any diamonds count as more than full and none as empty, which avoids dividing
    // by zero.
    if (atm->CurrentMax <= 0) return atm->gem > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    return static_cast<float>(atm->gem) / static_cast<float>(atm->CurrentMax);
}

// --- questions ---

bool ATMManager::IsATMEnable() const {
    // Stage 100107 still leaves the pig locked; 100108 unlocks it.
    return StageManager::Instance().GetMaxStageLevelIdWinned() > UnLockId - 1;
}

int ATMManager::GetAtmValue() const {
    return pms ? pms->Amount() : 0;
}

bool ATMManager::ATMisMax() const {
    return pms && atm && pms->Amount() >= atm->CurrentMax;
}

Wexlo::ResUtil::SpritePtr ATMManager::GetATMLevelSprite(int level) const {
    return Wexlo::ResUtil::ATMSprite(AtmTypeName(level));
}

// --- filling and pop-ups ---

bool ATMManager::Fill(const Wexlo::StageLevel& stageLevel) {
    // Changes memory only; the caller has to get the record written.
    if (!IsATMEnable() || !pms || !atm) {
        Note_ATMManager("stage " + std::to_string(stageLevel.id) + ": the pig is locked, nothing filled");
        return false;
    }
    atm->CaculateAtmGem(stageLevel);
    pms->Amount(atm->gem);
    Note_ATMManager("filled by stage " + std::to_string(stageLevel.id) + " to " + std::to_string(atm->gem));
    return true;
}

void ATMManager::AtmAward(const Wexlo::StageLevel& stageLevel, const Callback& callback) {
    // A locked pig calls back at once, before this method returns, so a caller waiting on the
    // callback still moves on.
    if (!Fill(stageLevel)) {
        if (callback) callback();
        return;
    }
    Save(callback);
}

std::optional<nlohmann::json> ATMManager::AtmAwardEntry(const Wexlo::StageLevel& stageLevel) {
    // Copied before Fill overwrites the amount, and kept only if something was filled, so a locked
    // pig leaves nothing to undo.
    std::optional<PlayerModuleStatus_Atm> before = pms;
    if (!Fill(stageLevel)) return std::nullopt;
    beforeFill_ = before;
    return ServiceUtil::SyncEntry(Constant::tbl_player_module_status,
                                  module_state::StatusRow(ServiceUtil::CurrentPlayerId(), *pms));
}

void ATMManager::AtmAwardWritten(bool written) {
    // Without a pending fill there is nothing to settle, so a second call for the same fill does
    // nothing.
    if (!beforeFill_) return;
    if (!written) {
        Note_ATMManager("fill not written; the pig keeps " + std::to_string(beforeFill_->Amount()));
        *pms = *beforeFill_;
    }
    beforeFill_.reset();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    // Fill raised `atm` as well as `pms`, so `atm` has to be rebuilt after either outcome.
    auto stored = StoredRecord();
    BuildAtm(stored ? *stored : *pms);
}

// Moves the state at most one step per call, and each step requires the state before it, so a
// pop-up is not repeated while the pig stays in the same state.
bool ATMManager::AutoPopATM() {
    if (!IsATMEnable() || !pms || !atm) return false;
    const auto state = static_cast<E_AtmState>(pms->State());
    if (state == E_AtmState::None) {
        // Set before the award so that the save inside AtmAward already carries Unlock. The later
        // Save covers a current level without a stage row.
        pms->State(static_cast<int>(E_AtmState::Unlock));
        if (const auto* stage =
                Wexlo::DAO<Wexlo::StageLevel>::GetById(SectionManager::Instance().CurLevelId()))
            AtmAward(*stage, nullptr);
        PopATM(false, E_AtmState::Unlock);
        Save();
        return true;
    }
    const float r = FillRatio();
    // Exactly half is not enough: with a cap of 200, 100 diamonds open nothing and 101 open the
    // half pop-up.
    if (r > HalfPercent && r < 1 && state == E_AtmState::Unlock) {
        pms->State(static_cast<int>(E_AtmState::Half));
        PopATM(false, E_AtmState::Half);
        Save();
        return true;
    }
    if (r >= 1 && state == E_AtmState::Half) {
        pms->State(static_cast<int>(E_AtmState::Full));
        PopATM(false, E_AtmState::Full);
        // The end is stored as an absolute time in seconds: a pig filled at 1000000 closes at
        // 1086400, however long the game is shut in between.
        pms->CountDown(static_cast<int>(std::trunc(TimeUtil::GetLocalTS())) + TimeCountDown);
        // The countdown starts from the save's callback, so it runs only once the window's end has
        // been written.
        Save([this] { StartCountDown(); });
        return true;
    }
    return false;
}

void ATMManager::PopATM(bool /*isAuto*/, E_AtmState state) {
    if (state == E_AtmState::None && pms) state = static_cast<E_AtmState>(pms->State());
    Note_ATMManager("pop GoldPigPopPage state " + std::to_string(static_cast<int>(state)));
    PageManager::Instance().PopPage("GoldPigPopPage", Options{state});
}

// --- saving ---

void ATMManager::UpdateAtmModuleState(const PlayerModuleStatus_Atm& record, const Callback& callback) {
    // Sent before the write, so listeners hear of the change without waiting for the reply.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    const PlayerModuleStatus_Atm copy = record;  // the manager's copy may change under the reply
    // Only a success handler is passed: after a refused write neither the rebuild nor the callback
    // runs, and `pms` keeps the unsaved values.
    module_state::UpdateModule_State(ServiceUtil::CurrentPlayerId(), &copy,
                                     [this, callback](const nlohmann::json&) {
                                         auto stored = StoredRecord();
                                         BuildAtm(stored ? *stored : *pms);
                                         if (callback) callback();
                                     });
}

// --- countdown ---

void ATMManager::StartCountDown() {
    // One countdown at a time; a second would send duplicate updates and time the pig out twice.
    if (countDown_ && !countDown_.IsDone()) return;
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    countDown_ = root->StartCoroutine(IE_CountDownClose());
}

engine::Routine ATMManager::IE_CountDownClose() {
    // The first tick comes a frame later, when StartCountDown has already stored the handle that
    // the end of this routine clears.
    co_await engine::NextFrame();
    while (true) {
        // Read again on each tick, so a changed end takes effect without a restart. With an end of
        // 1000, a clock of 999.7 is cut to 999 and leaves 1; at 1000 nothing is left and the
        // window closes.
        const int end = pms ? pms->CountDown() : 0;
        const int left = end - static_cast<int>(std::trunc(TimeUtil::GetLocalTS()));
        EventDispatcher::SendEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, Options{std::max(left, 0)});
        if (left < 1) {
            countDown_ = {};  // this routine ends here; nothing left to stop
            OnAtmTimeOut();
            co_return;
        }
        co_await engine::WaitSeconds(0.1);
    }
}

// When the routine calls this, its handle is already cleared and StopCountDown does nothing; any
// other caller stops a countdown still running.
void ATMManager::OnAtmTimeOut() {
    if (!pms) return;
    pms->State(static_cast<int>(E_AtmState::CountDown));
    Note_ATMManager("window over");
    Save();
    StopCountDown();
}

void ATMManager::StopCountDown() {
    if (!countDown_) return;
    if (GameRoot* root = GameRoot::Instance()) root->StopCoroutine(countDown_);
    countDown_ = {};
}

// --- buying ---

void ATMManager::BuyATM(const BuyCallback& callback) {
    if (!atm || atm->SKU.empty()) {
        Note_ATMManager("buy refused: the pig has no product");
        HudManager::Instance().HideWaitView();  // the buyer's: nothing will answer it
        return;
    }
    Note_ATMManager("buy " + atm->SKU + ": waiting for the store");
    // Records the amount on show now, because the pig may be given up and emptied before the order
    // is granted.
    PurchasePromise shown;
    shown.place = "gold pig";
    shown.diamond = GetAtmValue();
    PurchaseRoad::Instance().Buy(
        atm->SKU,
        [this, callback](bool granted) {
            HudManager::Instance().HideWaitView();  // the buyer's, shown before buying
            if (!granted) {
                Note_ATMManager("purchase not completed: nothing paid");
                return;
            }
            // GrantPurchase sets `lastPaid_` before it reports success, so the amount is ready
            // here.
            if (callback) callback(lastPaid_);
        },
        shown);
}

// Pays the larger of the promised and the held amount: a promise of 120 pays 120 from an emptied
// pig and 150 from one holding 150. Once the wait view is up, both outcomes must hide it and call
// `written`.
void ATMManager::GrantPurchase(const SDK::Purchase& purchase, const PurchaseRoad::Promise& promise,
                               const PurchaseRoad::Written& written) {
    const std::string what = "purchase " + purchase.productId + " order '" + purchase.orderId + "'";
    if (!pms || !atm || atm->SKU.empty() || purchase.productId != atm->SKU) {
        Note_ATMManager(what + ": not the pig's product, nothing paid");
        written(false);
        return;
    }
    HudManager::Instance().PopWaitView();
    // What the pig holds is paid and emptied; an order granted after the pig was given up still
    // pays the diamonds it showed when the buy started.
    const int diamonds = promise ? std::max(promise->diamond, pms->Amount()) : pms->Amount();
    AddAward(diamonds, [this, what, written, diamonds](bool ok) {
        if (!ok) {
            // Not acknowledged: the store delivers the order again and the payout is tried anew.
            Note_ATMManager(what + ": payout not written");
            HudManager::Instance().HideWaitView();
            written(false);
            return;
        }
        RefreshRecord(*atm, [this, written, diamonds](int) {
            lastPaid_ = diamonds;  // what was paid, for the buyer's award
            HudManager::Instance().HideWaitView();  // ours
            written(true);
        });
    });
}

// Works on a copy, so a failed payout leaves the pig as it was. AddAward and RefreshRecord each
// call it on the same unpaid `pms`, so level 2 becomes 3 in both, not 4.
PlayerModuleStatus_Atm ATMManager::PaidOut() const {
    PlayerModuleStatus_Atm next = *pms;
    next.Level(std::min(next.Level() + 1, 5));
    next.Amount(0);
    next.State(static_cast<int>(E_AtmState::None));
    next.CountDown(0);
    return next;
}

void ATMManager::AddAward(int diamonds, const std::function<void(bool)>& callback) {
    auto done = [callback](bool ok) {
        if (callback) callback(ok);
    };
    const int playerId = ServiceUtil::CurrentPlayerId();
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), playerId});
    auto& data = DataManager::Instance();
    if (!money || !pms) {
        // The missing row goes through the data layer as an error reply, so it ends in the same
        // failure path as a refused write.
        data.handleData(ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), true, false, nullptr,
                        [done](int) { done(false); });
        return;
    }
    // The row carries the new total, not the difference: 500 held and 120 paid writes 620.
    money->Diamond(money->Diamond() + diamonds);
    const nlohmann::json reply{
        {"sync", getDiamondInfoSyncMap(*money, module_state::StatusRow(playerId, PaidOut()))}, {"ec", 0}};
    Note_ATMManager("payout " + std::to_string(diamonds) + " diamonds");
    data.handleData(
        reply, true, false, [done](const nlohmann::json&) { done(true); }, [done](int) { done(false); });
}

void ATMManager::RefreshRecord(ATM& paidAtm, const BuyCallback& callback) {
    // Taken first, because the amount is cleared next and BuildAtm then replaces the object
    // `paidAtm` refers to.
    const int paid = paidAtm.gem;
    paidAtm.gem = 0;
    // The payout's own reply wrote the emptied record; what a save does after writing follows.
    *pms = PaidOut();
    StopCountDown();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    auto stored = StoredRecord();
    BuildAtm(stored ? *stored : *pms);
    if (callback) callback(paid);
}

nlohmann::json ATMManager::getDiamondInfoSyncMap(const T_PlayerMoney& money,
                                                 const T_PlayerMouduleStatus& record) {
    return {{"update",
             nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_money, money),
                                    ServiceUtil::SyncEntry(Constant::tbl_player_module_status, record)})}};
}

// Keeps the level, so the same product stays on sale. `atm` still shows the old amount until the
// save's reply rebuilds it.
void ATMManager::QuitBuyWhenCountDown() {
    if (!pms) return;
    pms->CountDown(0);
    pms->Amount(0);
    pms->State(static_cast<int>(E_AtmState::None));
    Note_ATMManager("given up");
    Save();
}
