/*
 * Turns one end-of-battle report into one reply for the data layer and one answer to the caller.
 * Run lets CheckReport fill the members from the report and the database, then takes Win or Lose
 * by the reported outcome. Both work on the settlement's own copies of the player, money and item
 * rows, and the changed rows leave in the reply's sync block. The virtual hooks run between the
 * shared steps and use the same members, so their order matters. Refusals travel as ErrorCode,
 * other failures as std::exception.
 */
#include "services/StageSettlement.h"

#include <algorithm>
#include <stdexcept>

#include "battle/stage/DropDataManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Log.h"
#include "services/DailyTaskService.h"
#include "services/ServiceErrorCode.h"
#include "store/ATMManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// An error reply: the caller learns of it and nothing is written.
struct ErrorCode {
    int code;
};

// The task credits and the pig's fill join the stage's own rows, tasks and pig first as their
// own writes came before: one transaction, so a settlement that is not written counts nothing.
void JoinSync(nlohmann::json& reply, const nlohmann::json& tasks, const std::optional<nlohmann::json>& pig) {
    // With tasks [A], a pig entry P and own rows [X, Y], the list becomes [A, P, X, Y]. It is
    // built aside and assigned last, because the loop still reads the old list inside the reply.
    // Other keys of the sync block stay as they are.
    nlohmann::json update = tasks;
    if (pig) update.push_back(*pig);
    nlohmann::json& sync = reply["sync"];
    if (auto own = sync.find("update"); own != sync.end())
        for (const auto& entry : *own) update.push_back(entry);
    sync["update"] = std::move(update);
}

}  // namespace

// ErrorCode does not derive from std::exception, and Run catches it only around CheckReport. Call
// this only from the checking steps, including ChecksProps and PricedStage overrides; thrown
// during Win or Lose it would pass both handlers.
void StageSettlement::Refuse(int code) {
    throw ErrorCode{code};
}

void StageSettlement::Abandon(const std::string& why) {
    throw std::runtime_error(why);
}

void StageSettlement::DailyTaskRed(const nlohmann::json&) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red);
}

// Chapter 3 gives "chapter3"; without a current chapter the name is just "chapter".
std::string StageSettlement::ChapterNameOf() {
    auto chapter = StageManager::Instance().CurrentChapter();
    return "chapter" + (chapter ? std::to_string(chapter->ChapterID) : std::string());
}

const Wexlo::StageLevel* StageSettlement::NewestMainStage() {
    auto& stages = StageManager::Instance();
    return stages.GetLastUnLockedStageLevelOfChapter(stages.GetNewestChapterUnLocked(), ChapterType::Normal);
}

std::string StageSettlement::ReportText(const std::string& key) const {
    auto it = report_.find(key);
    return it == report_.end() ? "" : it->second;
}

int StageSettlement::Number(const std::string& key) const {
    const std::string text = ReportText(key);
    return text.empty() ? 0 : ToolUtil::ParseInt(text);
}

// Called from CheckReport once stageId_ is set. A null result is not refused there: Win abandons
// on it, and so does the shared Lose.
const Wexlo::StageLevel* StageSettlement::PricedStage() {
    return Wexlo::DAO<Wexlo::StageLevel>::GetById(stageId_);
}

// Presence is checked for all required keys before any is parsed, so an incomplete report gets the
// error code instead of being abandoned over a bad number.
void StageSettlement::CheckReport() {
    for (const char* key : {"id", "win", "result", "pid", "killAward", "mk1", "chestkill", "limbakill", "HoldBreath"})
        if (!ServiceUtil::Present(report_, key)) Refuse(ServiceErrorCode::BadParameter);
    stageId_ = Number("id");
    win_ = Number("win");
    playerId_ = Number("pid");
    // The values are thrown away here. Parsing them now makes a text that is no number abandon the
    // settlement before BeginWin or any other step has had an effect.
    for (const char* key : {"chestkill", "limbakill", "HoldBreath", "score", "hs", "kills"}) Number(key);

    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), playerId_});
    if (!player) Refuse(ServiceErrorCode::MissingRow);
    player_ = *player;
    // A missing money row is not refused here. money_ stays empty, and the steps that need it
    // abandon on their own, so a win that pays nothing into it can go on.
    money_ = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                             {std::string("player_id"), playerId_});

    for (const auto& [objective, numbers] : ToolUtil::SplitByEquals(ReportText("result")))
        result_[objective] = ToolUtil::splitByOr(numbers);
    for (const auto& [kind, count] : ToolUtil::SplitByEquals(ReportText("killAward"))) killAward_[kind] = count;
    stage_ = PricedStage();
    ReadUsedProps();
}

void StageSettlement::ReadUsedProps() {
    const std::string props = ReportText("props");
    if (props.empty()) return;
    for (const auto& [prop, counts] : ToolUtil::SplitByEquals(props)) {
        // The first number is the count really used; an entry without numbers makes at() throw and
        // abandons the settlement. Counts below 1 are dropped, so used_ holds positive counts
        // only.
        const int reallyUsed = ToolUtil::splitByOr(counts).at(0);
        if (reallyUsed >= 1) used_[prop] = std::to_string(reallyUsed);
    }
    // Without the check no rows are loaded here; Win fetches them later, before it takes the props
    // off.
    if (!ChecksProps() || used_.empty()) return;
    LoadConsumables(false);
    if (!ServiceUtil::Instance().checkNumEnough(used_, rows_.consumables)) Refuse(ServiceErrorCode::NotEnoughItem);
}

// The player's rows of the used props, one query for all of them.
void StageSettlement::LoadConsumables(bool onlyMissing) {
    // Both callers make sure used_ is not empty, so the list has at least one placeholder. The
    // player id is already in values, which is why a comma is due from size 2 on: two props give
    // "in (?,?)" with three bound values.
    std::string sql = "select * from player_consumable where player_id=? and prop_id in (";
    Options values{playerId_};
    for (const auto& [prop, count] : used_) {
        sql += values.size() > 1 ? ",?" : "?";
        values.push_back(ToolUtil::ParseInt(prop));
    }
    for (const T_PlayerConsumable& row : Wexlo::DAO<T_PlayerConsumable>::GetInfosWithSqlPrepare(sql + ")", values)) {
        const std::string key = std::to_string(row.Prop_id());
        // The key is the prop id as text, like the keys of used_. With onlyMissing, a row already
        // in the set stays as it is, including a count changed since it was read.
        if (!onlyMissing || rows_.consumables.count(key) == 0) rows_.consumables.emplace(key, T_PlayerConsumable(row));
    }
}

// Kills and base are priced before AfterPricing, which may change the stage record the base
// depends on. Used props are taken off before drops and stage awards are added, and the sync block
// comes after all of them because it reads the finished rows.
nlohmann::json StageSettlement::Win() {
    if (!stage_) Abandon("no StageLevel row for the stage");
    BeginWin();
    int killGold = 0;
    const nlohmann::json killAwards = StageEndCommon::CalculateKillAward(killAward_, killGold, KillGoldBase());
    const int baseGold = BaseGold();
    AfterPricing();
    PayGold(baseGold + killGold);
    GrantExperience();
    AfterExperience();
    if (!used_.empty()) {
        LoadConsumables(true);
        ServiceUtil::Instance().minusConsumabe(used_, rows_.consumables);
    }
    GrantDrops();
    StageEndCommon::stageEndAward(*stage_, rows_, playerId_, awards_, Number("killgem"), player_,
                                  money_ ? &*money_ : nullptr);

    // awards_ is copied here, so an award added later would not be shown to the caller.
    nlohmann::json reply{{"ec", ServiceErrorCode::Success},
                         {"em", ""},
                         {"data", {{"awards", awards_}, {"killAwards", killAwards}}}};
    T_PlayerForce force = Required(Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(
                                       Constant::tbl_player_force, {std::string("player_id"), playerId_}),
                                   "player_force row");
    // BattleProgress adds the achievement rows to this block, so it has to exist first.
    nlohmann::json sync = StageSync(force);
    BattleProgress(sync);
    reply["sync"] = sync;
    return reply;
}

nlohmann::json StageSettlement::StageSync(T_PlayerForce& force) {
    return StageEndCommon::getStageEndSyncData(player_, money_ ? &*money_ : nullptr, rows_, force);
}

// Gold of 0 or less adds no award entry and needs no money row.
void StageSettlement::PayGold(int gold) {
    if (gold >= 1) PayBattleGold(gold);
}

void StageSettlement::PayBattleGold(int gold, int awardId) {
    if (!money_) Abandon("missing player_money row");
    money_->addGold(gold, true);
    awards_.push_back({{"id", awardId}, {"count", gold}});  // before the VIP factor
}

void StageSettlement::GrantExperience() {
    if (stage_->exp < 1) return;
    awards_.push_back({{"id", 1003}, {"count", stage_->exp}});
    const int oldLevel = player_.Level();
    // Achievement progress made by the experience gathers in achievements_, which BattleProgress
    // puts into the sync block later.
    const int gained = player_.addExp(stage_->exp, achievements_);
    if (gained < 1) return;
    player_.addEPByDaimond();
    int64_t diamonds = 0;
    // Each level reached pays its own reward: going from 4 to 6 adds those of rows 5 and 6, not of
    // row 4. A missing row abandons the whole settlement rather than skipping one reward.
    for (int level = oldLevel + 1; level <= player_.Level(); ++level) {
        const Wexlo::ActorUpgrade* row = Wexlo::DAO<Wexlo::ActorUpgrade>::GetById(level);
        if (!row) Abandon("no ActorUpgrade row " + std::to_string(level));
        diamonds += row->reward;
    }
    if (!money_) Abandon("missing player_money row");
    money_->adddDiamond(diamonds);
}

void StageSettlement::GrantDrops() {
    const std::optional<std::vector<int>> packages = DropDataManager::Instance().GetAllBeKilledAiPkgId();
    if (!packages) return;
    for (const Wexlo::LootItem& item : ServiceUtil::Instance().getpkgLootitem(*packages)) {
        const int count = ToolUtil::getRateInRange(item.min, item.max);
        // Builds the award text "prop id;chance;count": item 501 with 3 pieces gives "501;0;3".
        // The chance of 0 has no effect, because random is false. The returned entry is ignored,
        // since the one pushed below also carries "rev".
        StageEndCommon::modifyDropItemNum(rows_, std::to_string(item.item_id) + ";0;" + std::to_string(count),
                                          playerId_, false, player_, money_ ? &*money_ : nullptr);
        awards_.push_back({{"id", item.item_id}, {"count", count}, {"rev", item.item_rev_id}});
    }
}

// Achievements and the battle's daily tasks.
void StageSettlement::BattleProgress(nlohmann::json& sync) {
    auto& util = ServiceUtil::Instance();
    bool seriesAchievement = false;
    // The three-star check runs only if some achievement of this type is defined for the stage's
    // series.
    if (auto definitions = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement"))
        for (const Wexlo::Achivement* definition : *definitions)
            seriesAchievement |= definition->type == Constant::achieve_to_pve_level &&
                                 definition->param2 == stage_->series_id;
    if (seriesAchievement && util.checkHasFinishAllThreeStarPassLevelAchive(playerId_, stage_->series_id))
        util.updateAchivement(Constant::achieve_to_pve_level, 1, stage_->series_id, playerId_, achievements_);
    const int hs = Number("hs");
    const int kills = Number("kills");
    util.updateAchivement(Constant::achieve_headshot, hs, 0, playerId_, achievements_);
    util.updateAchivement(Constant::achieve_kill_enemy, kills, 0, playerId_, achievements_);

    // "mk1" lists numbers separated by commas, and the highest counts: "2,5,3" gives 5.
    int combo = 0;
    for (const std::string& part : ToolUtil::Split(ReportText("mk1"), ','))
        combo = std::max(combo, ToolUtil::ParseInt(part));
    auto& tasks = DailyTaskService::Instance();
    const std::pair<DailyTaskType, int> battleTasks[] = {
        {DailyTaskType::KillEnemy, kills},
        {DailyTaskType::SingleLevelShootKill, kills},
        {DailyTaskType::HeadShootEnemy, hs},
        {DailyTaskType::Combo, combo},
        {DailyTaskType::ChestKill, Number("chestkill")},
        {DailyTaskType::LimbaKill, Number("limbakill")},
        {DailyTaskType::HoldBreath, Number("HoldBreath")},
    };
    for (const auto& [type, amount] : battleTasks)
        tasks.UpdateDailyTaskService(static_cast<int>(type), amount, DailyTaskRed);

    util.updateItemRelatedAchive(rows_.weapons, rows_.skills, {}, {}, playerId_, achievements_);
    // Has to come last: achievements_ also holds progress from the experience step and from the
    // weapons and skills granted in this settlement.
    for (const auto& row : achievements_) util.addPlayerAchiveToSync(*row, sync);
}

// Only gold changes on a loss: used props are not taken off and no daily task is credited here.
// The award entry is listed even when the kill gold is 0.
nlohmann::json StageSettlement::Lose() {
    if (!stage_) Abandon("no StageLevel row for the stage");
    if (!money_) Abandon("missing player_money row");
    BeforeLoss();
    int killGold = 0;
    const nlohmann::json killAwards = StageEndCommon::CalculateKillAward(killAward_, killGold, LossKillBase());
    money_->addGold(killGold, true);
    return {{"ec", ServiceErrorCode::Success},
            {"em", ""},
            {"data",
             {{"awards", nlohmann::json::array({{{"id", 1000}, {"count", killGold}}})}, {"killAwards", killAwards}}},
            {"sync", ServiceUtil::MoneySync(*money_)}};
}

void StageSettlement::Run(const std::string& operation, const ServiceSuccess& succ, const ServiceFail& fail,
                          const ServiceFail& sysFail) {
    bool answered = false;  // every settlement answers its caller once
    const ServiceSuccess succOnce = [&](const nlohmann::json& data) {
        // Set before the caller's function runs, so an exception thrown inside it is logged below
        // without a second answer.
        answered = true;
        if (succ) succ(data);
    };
    const ServiceFail failOnce = [&](int code) {
        answered = true;
        if (fail) fail(code);
    };
    // The battle's result page shows the one notice of a failed settlement, so the data layer
    // shows none of its own.
    auto answer = [&](const nlohmann::json& reply, const ServiceSuccess& onWritten, const ServiceFail& onFailed) {
        ServiceUtil::Reply(operation, report_, reply, onWritten, false, onFailed);
    };
    try {
        try {
            CheckReport();
        } catch (const ErrorCode& error) {
            return answer(ServiceUtil::ErrorReply(error.code), succOnce, failOnce);
        }
        if (win_ == 1) {
            // Has to exist before Win starts, because the task updates made there are collected
            // for Take. The functions in joined.written run only once the reply is written.
            DailyTaskService::Joined tasks;
            nlohmann::json reply = Win();
            auto joined = tasks.Take();
            auto& pig = ATMManager::Instance();
            JoinSync(reply, joined.update, pig.AtmAwardEntry(*stage_));
            BeforeHandOff();
            // Both functions capture locals of this block by reference, so Reply has to call them
            // before it returns.
            answer(
                reply,
                [&](const nlohmann::json& data) {
                    for (const ServiceSuccess& written : joined.written) written(nlohmann::json());
                    pig.AtmAwardWritten(true);
                    succOnce(data);
                },
                [&](int code) {
                    pig.AtmAwardWritten(false);
                    failOnce(code);
                });
            AfterHandOff();
        } else if (win_ == 0) {
            answer(Lose(), succOnce, failOnce);
            AfterLoss();
        }
        Settled(win_);
        if (win_ != 0 && win_ != 1) {
            engine::Trace::Line("service", operation + " win=" + std::to_string(win_) + " -> no settlement");
            if (sysFail) sysFail(UnknownOutcome);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("stageEnd Exception:") + e.what() + "\n");
        engine::Trace::Line("service", operation + " abandoned: " + e.what());
        if (answered) return;
        // Tells the pig that nothing was written. This is also reached when no pig entry was made,
        // for example when CheckReport throws or a loss is abandoned.
        ATMManager::Instance().AtmAwardWritten(false);
        if (sysFail) sysFail(SettlementAbandoned);
    }
}
