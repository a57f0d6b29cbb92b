/*
 * Settles the end of a multiple stage by plugging its own rules into the shared StageSettlement.
 * stageEnd builds a MultipleSettlement from the request and calls Run; the overrides supply the
 * stage record, the base gold, the way gold is paid, the sync data and the analytics events.
 * BeginWin must run before the gold and sync hooks, because it fills the record and the base they
 * read.
 */
#include "services/MultipleStageEndService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/StageSettlement.h"

namespace {

const std::string kOperation_MultipleStageEndService = "MultipleStageEndService.stageEnd";
constexpr int kHolidayStage_MultipleStageEndService = 2;  // cre_bace of a stage that pays challenge gold

class MultipleSettlement : public StageSettlement {
public:
    using StageSettlement::StageSettlement;

private:
    void Progression(GAManager::GAProgressionStatus status) const {
        // Stage ids from 600000 to 699999 are reported as "BloodBattle", so 650001 is one and
        // 700000 is already "Multi-Kill".
        const char* label = stageId_ >= 600000 && stageId_ < 700000 ? "BloodBattle" : "Multi-Kill";
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(status, ChapterNameOf(), label,
                                                                        std::to_string(stageId_));
    }
    void BeginWin() override {
        // The start service wrote the record.
        record_ = Required(Wexlo::DAO<T_PlayerMultipleStage>::GetInfoWithCondition(
                               Constant::tbl_multiple_level,
                               {std::string("player_id"), playerId_, std::string("stage_level_id"), stageId_}),
                           "player_multiple_stage row");
        const Wexlo::Chapter* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(stage_->chapter_id);
        // Relies on Abandon not returning, since the next line reads the chapter.
        if (!chapter) Abandon("no Chapter row for the stage");
        // The chapter's mod2 is used twice, as the base of the stage gold and as that of the kill
        // gold.
        base_ = chapter->mod2;
        // Raises the count on the copy held here; it leaves the class through StageSync.
        record_->Count(record_->Count() + 1);
    }
    int BaseGold() override { return base_; }
    int KillGoldBase() override { return base_; }
    // A holiday stage lists the total as challenge gold but adds only the stage's base of it.
    void PayGold(int gold) override {
        // An amount below 1 pays nothing and adds no entry to the awards.
        if (gold < 1) return;
        if (stage_->cre_bace != kHolidayStage_MultipleStageEndService) return PayBattleGold(gold);
        // The money row is optional in this class, so it must be checked before challenge gold is
        // added to it.
        if (!money_) Abandon("missing player_money row");
        money_->addClgGold(stage_->gold_base);
        awards_.push_back({{"id", 900003}, {"count", gold}});
    }
    nlohmann::json StageSync(T_PlayerForce& force) override {
        // Here a missing money row is allowed and passed on as null, whereas the stage record must
        // already have been loaded.
        return StageEndCommon::getStageEndSyncData(player_, money_ ? &*money_ : nullptr, rows_,
                                                   Constant::tbl_multiple_level, *record_, force);
    }
    // The advert call belongs to the hook before the hand-off, and the "complete" event to the one
    // after it; a loss reports "fail" and plays no advert from this class.
    void BeforeHandOff() override { AdvertisingManager::Instance().PlayAdvertisement(AdvertisementType::BlackPass); }
    void AfterHandOff() override { Progression(GAManager::GAProgressionStatus::complete); }
    void AfterLoss() override { Progression(GAManager::GAProgressionStatus::fail); }

    // Empty until BeginWin has loaded it.
    std::optional<T_PlayerMultipleStage> record_;
    int base_ = 0;
};

}  // namespace

MultipleStageEndService& MultipleStageEndService::Instance() {
    return FrameWork::KeptInstance<MultipleStageEndService>([] { return new MultipleStageEndService(); });
}

void MultipleStageEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ,
                                       const ServiceFail& fail, const ServiceFail& sysFail) {
    // Each request gets its own settlement object, so the record, base and awards of one stage end
    // cannot reach the next. The object is a temporary that lives only until Run returns.
    MultipleSettlement(requestParam).Run(kOperation_MultipleStageEndService, succ, fail, sysFail);
}
