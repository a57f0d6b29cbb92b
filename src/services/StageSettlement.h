#pragma once
// The settlement every battle end service runs: the report read and checked, the won stage's
// gold, experience, used props, drops, stage awards, achievements and daily tasks, the lost
// stage's reply, and one answer to the caller. A mode's service derives from it and says only
// what its mode does differently: the stage it prices, its base gold, its stage record, its
// analytics and its advert.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/records/StageRecords.h"
#include "services/ServiceUtil.h"
#include "services/StageEndCommon.h"

class StageSettlement {
public:
    // Codes handed to `sysFail`.
    static constexpr int SettlementAbandoned = -1;  // a row or text the settlement relies on is wrong
    static constexpr int UnknownOutcome = -2;       // "win" other than 0 or 1

    explicit StageSettlement(const ServiceRequest& report) : report_(report) {}
    virtual ~StageSettlement() = default;

    // Settles and answers the caller once: `succ` with the reply's data, `fail` with the code of
    // an error reply (10000, 2, 702) or of a reply that could not be written, `sysFail` when the
    // settlement was abandoned or the outcome is neither 0 nor 1. A win's task credits and the
    // pig's fill are written with the stage's own rows in one transaction.
    void Run(const std::string& operation, const ServiceSuccess& succ, const ServiceFail& fail,
             const ServiceFail& sysFail);

protected:
    // --- what a mode says differently ---
    // The stage whose gold, experience, awards and pig gems are paid; nothing abandons a win.
    virtual const Wexlo::StageLevel* PricedStage();
    // Whether the used props are checked against the stock in the current tutorial phase.
    virtual bool ChecksProps() const { return true; }
    // The opening steps of a win: analytics, the stage record, the mode's daily task, the pass.
    virtual void BeginWin() {}
    // The base gold of a win, and the base its kills are priced on.
    virtual int BaseGold() { return stage_->gold_base; }
    virtual int KillGoldBase() { return stage_->gold_base; }
    // After the kills are priced, before the gold is paid.
    virtual void AfterPricing() {}
    // Pays base plus kill gold (900001 from 1 up, by default).
    virtual void PayGold(int gold);
    // After the experience, before the props are consumed: stars, score, contract diamonds.
    virtual void AfterExperience() {}
    // The reply's sync block; a mode with a stage record adds it here.
    virtual nlohmann::json StageSync(T_PlayerForce& force);
    // Just before the won reply is handed on (the pig's callback): the mode's advert.
    virtual void BeforeHandOff() {}
    // Once the won reply was handed on.
    virtual void AfterHandOff() {}
    // The lost stage's reply; by default its kill gold priced on LossKillBase, listed under 1000.
    virtual nlohmann::json Lose();
    virtual int LossKillBase() { return stage_->gold_base; }
    // Before a lost stage's reply is built, and once it was handed on.
    virtual void BeforeLoss() {}
    virtual void AfterLoss() {}
    // The outcome was settled (or was neither 0 nor 1), as the main stage records it.
    virtual void Settled(int /*win*/) {}

    // --- shared steps ---
    void PayBattleGold(int gold, int awardId = 900001);
    // The settlement's error reply, answered with its code.
    [[noreturn]] static void Refuse(int code);
    static void DailyTaskRed(const nlohmann::json&);
public:
    // "chapter<current chapter id>", the chapter name of every progression event.
    static std::string ChapterNameOf();
    // The last unlocked normal stage of the newest unlocked chapter: it prices the side stages
    // that are not paid on their own row.
    static const Wexlo::StageLevel* NewestMainStage();

protected:
    std::string ReportText(const std::string& key) const;
    int Number(const std::string& key) const;  // absent or empty: 0; no number: abandoned
    template <class T>
    static T Required(std::optional<T> row, const char* what) {
        if (!row) Abandon(std::string("missing ") + what);
        return std::move(*row);
    }
    [[noreturn]] static void Abandon(const std::string& why);

    const ServiceRequest& report_;
    int stageId_ = 0, win_ = 0, playerId_ = 0;
    T_Player player_;
    std::optional<T_PlayerMoney> money_;
    const Wexlo::StageLevel* stage_ = nullptr;  // the priced stage
    StageResultMap result_;
    KillAwardMap killAward_;
    UsedItems used_;
    GrantBuffers rows_;  // consumables, materials, fragments, weapons, skills of this settlement
    AchivementList achievements_;
    nlohmann::json awards_ = nlohmann::json::array();

private:
    void CheckReport();
    nlohmann::json Win();
    void ReadUsedProps();
    void LoadConsumables(bool onlyMissing);
    void GrantExperience();
    void GrantDrops();
    void BattleProgress(nlohmann::json& sync);
};
