#pragma once
// The gold pig: a piggy bank of diamonds that every won stage fills once the player has won stage
// 100108, paid out only when the pig is bought for real money. Owns the type-305 record.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StageRecords.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "engine/core/Routine.h"
#include "platform/PurchaseBridge.h"
#include "store/PurchaseRoad.h"
#include "resources/ResUtil.h"
#include "store/ATM.h"
#include "store/E_AtmType.h"

enum class E_AtmState { None = 0, Unlock = 1, Half = 2, Full = 3, CountDown = 4, Count = 5 };

class ATMManager : public FrameWork::Singleton<ATMManager> {
public:
    static constexpr int UnLockId = 100108;
    static constexpr float HalfPercent = 0.5f;
    static constexpr int TimeCountDown = 86400;  // seconds the full pig waits before its last chance

    using Callback = std::function<void()>;
    using BuyCallback = std::function<void(int paid)>;

    bool Init() { return true; }
    // After sign-in: loads the record (or makes one at level 1), mends a bad level or state,
    // starts the countdown of a full pig, and saves what it changed.
    void InitAtmData();

    bool IsATMEnable() const;
    // A won stage's diamonds into the pig, up to its cap, then `callback` once saved; only the
    // callback while the pig is locked.
    void AtmAward(const Wexlo::StageLevel& stageLevel, const Callback& callback);
    // The same fill written with a settlement's own rows: the record's sync entry, none while the
    // pig is locked. AtmAwardWritten then tells the pig how that write ended: written, the pig
    // goes on as after a save; not written, it keeps the fill it had before.
    std::optional<nlohmann::json> AtmAwardEntry(const Wexlo::StageLevel& stageLevel);
    void AtmAwardWritten(bool written);
    // After a win: the first pop-up, the half and the full one, each once; whether one opened.
    bool AutoPopATM();
    // Opens "GoldPigPopPage" with [state]; None stands for the pig's own state.
    void PopATM(bool isAuto, E_AtmState state);

    int GetAtmValue() const;
    bool ATMisMax() const;
    // Stored diamonds over the cap, in single precision; 0 without a pig.
    float FillRatio() const;
    int _AtmType() const { return pms ? pms->Level() : 0; }
    Wexlo::ResUtil::SpritePtr GetATMLevelSprite(int level) const;

    // Buys the pig's product on the purchase road; `callback` hears the diamonds paid once the
    // store confirmed the order and the payout was written. An unconfirmed buy pays nothing and
    // hides the buyer's wait view.
    void BuyATM(const BuyCallback& callback);
    // The pig's grant on the purchase road: pays a confirmed order of the pig's current product
    // the diamonds the pig holds, at least those it showed at the buy's start where the buy kept
    // them, and tells `written` whether the diamonds and the emptied record were written.
    void GrantPurchase(const SDK::Purchase& purchase, const PurchaseRoad::Promise& promise,
                       const PurchaseRoad::Written& written);
    // The player gives up the pig in its last-chance state: emptied, same level.
    void QuitBuyWhenCountDown();

    // Saves the whole record; on success rebuilds `atm` from the role manager's copy and calls back.
    void UpdateAtmModuleState(const PlayerModuleStatus_Atm& record, const Callback& callback);
    void StartCountDown();
    void OnAtmTimeOut();

    // Writes the diamonds and the emptied, levelled-up record in one reply, so both land or
    // neither; calls back with whether they did.
    void AddAward(int diamonds, const std::function<void(bool)>& callback);
    // After the payout was written: empties `atm`, stops the countdown and rebuilds the level
    // data; calls back with the diamonds paid.
    void RefreshRecord(ATM& paidAtm, const BuyCallback& callback);
    // {"update": [money row, record row]}
    static nlohmann::json getDiamondInfoSyncMap(const T_PlayerMoney& money,
                                                const T_PlayerMouduleStatus& record);

    std::optional<ATM> atm;
    std::optional<PlayerModuleStatus_Atm> pms;  // the manager's own copy of the type-305 record

private:
    // The record a payout leaves: emptied, one level up (at most 5), no window.
    PlayerModuleStatus_Atm PaidOut() const;
    void BuildAtm(const PlayerModuleStatus_Atm& record);
    void Save(const Callback& callback = nullptr) { UpdateAtmModuleState(*pms, callback); }
    void StopCountDown();
    engine::Routine IE_CountDownClose();

    // Keeps the road's grant on the product of the pig's current level.
    void RegisterGrant();
    // The stage's diamonds into `atm` and `pms`; false while the pig is locked.
    bool Fill(const Wexlo::StageLevel& stageLevel);

    engine::RoutineHandle countDown_;
    std::string grantedSku_;  // the product the road's grant is set for
    int lastPaid_ = 0;        // diamonds of the last payout, for its buyer
    std::optional<PlayerModuleStatus_Atm> beforeFill_;  // the record before a fill not yet written
};
