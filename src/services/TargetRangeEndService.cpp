/*
 * Settles a finished target-range stage or contract by supplying StageSettlement with its own
 * prices, payments and analytics events. stageEnd builds a fresh TargetRangeSettlement from the
 * request and hands the callbacks to Run. The current game mode decides between the two kinds, and
 * GVE means a contract. BeginWin has to come before BaseGold and KillGoldBase are asked, because
 * it fills the base_ that both return.
 */
#include "services/TargetRangeEndService.h"

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/records/StaticValue.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/StageSettlement.h"

namespace {

const std::string kOperation_TargetRangeEndService = "TargetRangeEndService.stageEnd";
constexpr int kTargetRangeGoldFactor = 39;  // static value: the target range's gold per base gold
const std::string kContractLobby = "ContractLobbyPage";

GAManager& Analytics_TargetRangeEndService() {
    return SDK::FalcrestSDKMgr::GetInstance().gaManager;
}

// A target-range stage, or a contract (mode 13) priced on its own stage.
class TargetRangeSettlement : public StageSettlement {
public:
    using StageSettlement::StageSettlement;

private:
    bool Contract() const { return GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::GVE; }
    // A contract is priced on the stage id kept in the CurStageLevel setting, with 0 as the
    // fallback id; a target-range stage takes the newest main stage.
    const Wexlo::StageLevel* PricedStage() override {
        if (!Contract()) return NewestMainStage();
        return Wexlo::DAO<Wexlo::StageLevel>::GetById(engine::Settings::GetInt("CurStageLevel", 0));
    }
    void BeginWin() override {
        if (!Contract())
            Analytics_TargetRangeEndService().NewProgressionEvent(GAManager::GAProgressionStatus::complete,
                                                                  ChapterNameOf(), "DailyTasks",
                                                                  std::to_string(stageId_));
        const Wexlo::StaticValue* factor = Wexlo::DAO<Wexlo::StaticValue>::GetById(kTargetRangeGoldFactor);
        if (!factor) Abandon("no StaticValue row 39");
        // Abandon must not return, since the row is read here. The factor is cut to a whole number
        // before it multiplies: 200 base gold and a factor of 2.5 give 400, not 500.
        base_ = stage_->gold_base * static_cast<int>(factor->value);
    }
    int BaseGold() override { return base_; }
    int KillGoldBase() override { return base_; }
    // A total of 0 is still listed.
    void PayGold(int gold) override {
        if (gold >= 0) PayBattleGold(gold);
    }
    void AfterExperience() override {
        if (Contract()) PayContract();
    }
    // The contract's sixth number is its diamond reward; half of it from the contract lobby.
    void PayContract() {
        const std::optional<StageManager::ContractOrder> contract = StageManager::SavedContract();
        // Without a readable contract only the diamonds are skipped; the win itself is not
        // abandoned.
        if (!contract) {
            engine::Trace::Line("service",
                                kOperation_TargetRangeEndService + " no readable contract: no diamonds");
            return;
        }
        int reward = (*contract)[5];
        // The halving is a whole-number division, so a reward of 25 pays 12 from the contract
        // lobby.
        if (StageManager::Instance().GVEEntranceName == kContractLobby) {
            Analytics_TargetRangeEndService().SuccessContract2();
            reward /= 2;
        }
        // A negative reward leaves before the money row is needed, so it cannot abandon the
        // settlement.
        if (reward < 0) return;
        if (!money_) Abandon("missing player_money row");
        money_->adddDiamond(reward);
    }
    void BeforeHandOff() override { AdvertisingManager::Instance().PlayAdvertisement(AdvertisementType::RewardPass); }
    void BeforeLoss() override {
        if (!Contract()) {
            Analytics_TargetRangeEndService().NewProgressionEvent(GAManager::GAProgressionStatus::fail,
                                                                  ChapterNameOf(), "DailyTasks",
                                                                  std::to_string(stage_->id));
            return;
        }
        // Two entrances have a failure event of their own; a contract entered from elsewhere
        // reports nothing.
        const std::string& entrance = StageManager::Instance().GVEEntranceName;
        if (entrance == "SurvivalModePage") Analytics_TargetRangeEndService().FailContract1();
        if (entrance == kContractLobby) Analytics_TargetRangeEndService().FailContract2();
    }

    int base_ = 0;
};

}  // namespace

TargetRangeEndService& TargetRangeEndService::Instance() {
    return FrameWork::KeptInstance<TargetRangeEndService>([] { return new TargetRangeEndService(); });
}

void TargetRangeEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ,
                                     const ServiceFail& fail, const ServiceFail& sysFail) {
    TargetRangeSettlement(requestParam).Run(kOperation_TargetRangeEndService, succ, fail, sysFail);
}
