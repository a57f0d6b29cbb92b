/*
 * Settles a finished main stage by running the shared settlement with the steps in which this mode
 * differs. stageEnd builds one MainSettlement per call, and the base class calls its overrides in
 * a fixed order. A win loads the stage record in BeginWin, reads its pass count in BaseGold,
 * raises it in AfterPricing, updates stars and score in AfterExperience and hands the record to
 * the sync block in StageSync. A loss does not touch the record. Settled leaves the outcome on the
 * service, where it outlives the settlement.
 */
#include "services/StageEndService.h"

#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/StaticValueManager.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/DailyTaskService.h"
#include "services/StageSettlement.h"

namespace {

const std::string kOperation_StageEndService = "StageEndService.stageEnd";
const std::string kNewbieRaidFinish = "NewbieRaidFinish";  // device key: the first win was reported
constexpr int kWinsPerInterstitial = 5;

void Progression_StageEndService(GAManager::GAProgressionStatus status, int stageId) {
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(status, StageSettlement::ChapterNameOf(),
                                                                    "MainMission", std::to_string(stageId));
}

// A main stage: its record keeps the stars, the score and the pass count; a repeated pass pays
// the repeat rate of the base, the kills stay priced on the stage.
class MainSettlement : public StageSettlement {
public:
    MainSettlement(const ServiceRequest& report, StageEndService& service)
        : StageSettlement(report), service_(service) {}

private:
    // The first tutorial battles hand out props the player has no rows for yet.
    bool ChecksProps() const override { return GlobalMiscData::TutorialPhase() != 7; }

    void BeginWin() override {
        if (stageId_ != 100001)
            Progression_StageEndService(GAManager::GAProgressionStatus::complete, stageId_);
        int raidReported = 0;
        LocalDataManager::Instance().GetValue(kNewbieRaidFinish, raidReported);
        if (raidReported == 0) {
            LocalDataManager::Instance().SetValue(kNewbieRaidFinish, 1);
            SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieRaidFinish();
        }
        // The start service made the row; a win without it is a broken report.
        record_ = Required(Wexlo::DAO<T_PlayerStageLevel>::GetInfoWithCondition(
                               Constant::tbl_stage_level,
                               {std::string("player_id"), playerId_, std::string("stage_level_id"), stageId_}),
                           "player_stage_level row");
        // Run holds a DailyTaskService::Joined object while Win is running and takes the collected
        // credits from it afterwards, so this credit joins the stage's own rows in the reply.
        auto& tasks = DailyTaskService::Instance();
        tasks.UpdateDailyTaskService(static_cast<int>(DailyTaskType::CompleteSingleMode), 1, DailyTaskRed);
        tasks.UpdateTargetDailyTaskService(DailyTaskRed);
    }
    // A pass count below 1 means a first win, paid in full. Later wins pay the rate, and the cast
    // drops the fraction: base 101 at a rate of 0.5 gives 50.5, paid as 50. The count has to be
    // read before AfterPricing raises it, or a first win would be paid as a repeat.
    int BaseGold() override {
        if (record_->Reset() < 1) return stage_->gold_base;
        const float rate = StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate);
        return static_cast<int>(rate * static_cast<float>(stage_->gold_base));
    }
    void AfterPricing() override {
        auto& adverts = AdvertisingManager::Instance();
        // With the count at 4, this win makes it 5: the count goes back to 0 and the advert plays.
        // It lives in the advert manager because a settlement lasts for one report.
        if (++adverts.MainStageWinCount == kWinsPerInterstitial) {
            adverts.MainStageWinCount = 0;
            adverts.PlayAdvertisement(AdvertisementType::NotClickAd);
        }
        record_->Reset(record_->Reset() + 1);
    }
    // Results are compared by objectives done: with 2 stored, a new 2 or 3 replaces the text and a
    // new 1 leaves it. The score is kept apart as the higher of the two, so it may stem from
    // another battle than the stars.
    void AfterExperience() override {
        const int newStars = StageEndCommon::CountDoneObjectives(result_);
        record_->Status(1);
        // A tie replaces the old text: the newest equal result is kept.
        if (record_->Stars().empty() || newStars >= ServiceUtil::CountStars(record_->Stars()))
            record_->Stars(StageEndCommon::getStarJsonData(result_).dump());
        record_->Score(std::max(record_->Score(), Number("score")));
    }
    nlohmann::json StageSync(T_PlayerForce& force) override {
        return StageEndCommon::getStageEndSyncData(player_, money_ ? &*money_ : nullptr, rows_,
                                                   Constant::tbl_stage_level, *record_, force);
    }
    // A lost main stage pays nothing.
    nlohmann::json Lose() override {
        // This override replaces the shared loss entirely, so BeforeLoss is not called and no
        // StageLevel row is needed. The money row is still required, because the reply syncs it
        // unchanged.
        if (!money_) Abandon("missing player_money row");
        return {{"ec", 0},
                {"em", ""},
                {"data", {{"awards", nlohmann::json::array({{{"id", 1000}, {"count", 0}}})}}},
                {"sync", ServiceUtil::MoneySync(*money_)}};
    }
    void AfterLoss() override { Progression_StageEndService(GAManager::GAProgressionStatus::fail, stageId_); }
    // Reached for outcomes other than 0 and 1 too, but not after a refused report or an abandoned
    // settlement. The state takes the section manager's subLevelId, not the reported id.
    void Settled(int win) override {
        service_.currentStageState = StageState(SectionManager::Instance().subLevelId, win);
    }

    StageEndService& service_;
    std::optional<T_PlayerStageLevel> record_;
};

}  // namespace

StageEndService& StageEndService::Instance() {
    return FrameWork::KeptInstance<StageEndService>([] { return new StageEndService(); });
}

void StageEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail,
                               const ServiceFail& sysFail) {
    MainSettlement(requestParam, *this).Run(kOperation_StageEndService, succ, fail, sysFail);
}
