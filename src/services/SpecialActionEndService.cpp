/*
 * Settles a finished blacklist stage by filling in the hooks of StageSettlement, whose Run drives
 * them. On a win, BeginWin loads the stage record and fixes the base gold, and the later hooks
 * read both, so it has to come first. A loss only sends a progression event from here. Each
 * stageEnd call builds its own settlement, so the record and base gold are not shared between
 * calls.
 */
#include "services/SpecialActionEndService.h"

#include "battle/stage/SectionManager.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "engine/core/Log.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/StageSettlement.h"

namespace {

const std::string kOperation_SpecialActionEndService = "SpecialActionEndService.stageEnd";

void Progression_SpecialActionEndService(GAManager::GAProgressionStatus status, int stageId) {
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(status, StageSettlement::ChapterNameOf(),
                                                                    "Blacklist", std::to_string(stageId));
}

class BlacklistSettlement : public StageSettlement {
public:
    using StageSettlement::StageSettlement;

private:
    void BeginWin() override {
        // The event goes out before the record is looked up, so it does not depend on the row
        // being there.
        Progression_SpecialActionEndService(GAManager::GAProgressionStatus::complete, stageId_);
        // The start service wrote the record.
        record_ = Required(Wexlo::DAO<T_PlayerGveStage>::GetInfoWithCondition(
                               Constant::tbl_gve_level,
                               {std::string("player_id"), playerId_, std::string("stage_id"), stageId_}),
                           "player_gve_stage row");
        base_ = stage_->gold_base;
        // The count still excludes the present win: 0 means a first win at full base gold. On a
        // repeat with gold_base 25 and a rate of 0.5, 12.5 is cut to 12, not rounded.
        if (record_->Count() >= 1) {
            const float rate = StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate);
            base_ = static_cast<int>(rate * static_cast<float>(stage_->gold_base));
        }
        // Fires on the first win of every fifth stage: stage 10 at count 0 does, stage 11 or a
        // second win of stage 10 does not. The count must therefore be raised only afterwards.
        if (record_->Count() == 0 && record_->Stage_id() % 5 == 0)
            SDK::FalcrestSDKMgr::GetInstance().gaManager.EnterNewChapter(SectionManager::Instance().CurChapterId());
        record_->Count(record_->Count() + 1);
        engine::Trace::Line("service", "blacklist " + std::to_string(stageId_) + ": player_gve_stage count " +
                                           std::to_string(record_->Count()) + ", base gold " + std::to_string(base_));
    }
    // The repeat rate scales the kill gold as well.
    int BaseGold() override { return base_; }
    int KillGoldBase() override { return base_; }
    // No stars here, but every objective must still carry its three numbers.
    void AfterPricing() override { StageEndCommon::CountDoneObjectives(result_); }
    // A weaker result does not lower the record: 80 stored and 60 reported stays 80.
    void AfterExperience() override { record_->Score(std::max(record_->Score(), Number("score"))); }
    nlohmann::json StageSync(T_PlayerForce& force) override {
        // Without a money row a null pointer is passed, and the sync then has no money entry.
        return StageEndCommon::getStageEndSyncData(player_, money_ ? &*money_ : nullptr, rows_,
                                                   Constant::tbl_gve_level, *record_, force);
    }
    void BeforeHandOff() override { AdvertisingManager::Instance().PlayAdvertisement(AdvertisementType::BlackPass); }
    void BeforeLoss() override {
        Progression_SpecialActionEndService(GAManager::GAProgressionStatus::fail, stageId_);
    }

    // Empty until BeginWin sets it; the later win hooks dereference it without a test.
    std::optional<T_PlayerGveStage> record_;
    int base_ = 0;
};

}  // namespace

SpecialActionEndService& SpecialActionEndService::Instance() {
    return FrameWork::KeptInstance<SpecialActionEndService>([] { return new SpecialActionEndService(); });
}

void SpecialActionEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ,
                                       const ServiceFail& fail, const ServiceFail& sysFail) {
    // The settlement is a temporary that ends with this statement, so no callback may keep a
    // reference to it.
    BlacklistSettlement(requestParam).Run(kOperation_SpecialActionEndService, succ, fail, sysFail);
}
