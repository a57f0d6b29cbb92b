/*
 * Settles a raid stage by filling in the steps that StageSettlement leaves to each mode. Each
 * stageEnd call makes its own RaidSettlement for the request and runs it, so no state is carried
 * from one settlement to the next. On a win, BeginWin loads the chapter's raid gold into base_,
 * and the gold for the stage and for the kills both start from it.
 */
#include "services/RewardEndService.h"

#include "battle/stage/StageManager.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/DailyTaskService.h"
#include "services/StageSettlement.h"

namespace {

const std::string kOperation_RewardEndService = "RewardEndService.stageEnd";

void Progression_RewardEndService(GAManager::GAProgressionStatus status, int stageId) {
    // The progression event carries the chapter name, the fixed word "Raid" and the stage id as
    // text, so wins and losses are grouped alike.
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(status, StageSettlement::ChapterNameOf(), "Raid",
                                                                    std::to_string(stageId));
}

class RaidSettlement : public StageSettlement {
public:
    using StageSettlement::StageSettlement;

private:
    const Wexlo::StageLevel* PricedStage() override { return NewestMainStage(); }
    void BeginWin() override {
        Progression_RewardEndService(GAManager::GAProgressionStatus::complete, stageId_);
        DailyTaskService::Instance().UpdateDailyTaskService(static_cast<int>(DailyTaskType::CompleteRewardMode), 1,
                                                            DailyTaskRed);
        auto chapter = StageManager::Instance().CurrentChapter();
        const Wexlo::Chapter* row = chapter ? Wexlo::DAO<Wexlo::Chapter>::GetById(chapter->ChapterID) : nullptr;
        // The next line reads row, so this relies on Abandon not returning.
        if (!row) Abandon("no Chapter row for the current chapter");
        base_ = row->mod1;
    }
    // Must be asked after BeginWin has set base_; before that it is 0.
    int BaseGold() override { return base_; }
    int KillGoldBase() override { return base_; }
    void BeforeHandOff() override { AdvertisingManager::Instance().PlayAdvertisement(AdvertisementType::RewardPass); }
    // The loss names the priced stage, not the played one.
    void BeforeLoss() override {
        Progression_RewardEndService(GAManager::GAProgressionStatus::fail, stage_->id);
    }

    // Set by BeginWin and read by both gold methods.
    int base_ = 0;
};

}  // namespace

RewardEndService& RewardEndService::Instance() {
    return FrameWork::KeptInstance<RewardEndService>([] { return new RewardEndService(); });
}

void RewardEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ,
                                const ServiceFail& fail, const ServiceFail& sysFail) {
    RaidSettlement(requestParam).Run(kOperation_RewardEndService, succ, fail, sysFail);
}
