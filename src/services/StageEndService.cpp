#include "services/StageEndService.h"

#include <algorithm>
#include <stdexcept>

#include "battle/stage/DropDataManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/EventDispatcher.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/StaticValueManager.h"
#include "data/records/ActorRecords.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Log.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/DailyTaskService.h"
#include "services/ServiceErrorCode.h"
#include "services/StageEndCommon.h"
#include "store/ATMManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const std::string kOperation = "StageEndService.stageEnd";
const std::string kNewbieRaidFinish = "NewbieRaidFinish";  // device key: the first win was reported
constexpr int kWinsPerInterstitial = 5;

// An error reply or an abandoned settlement: the caller learns of it and nothing is written.
struct ErrorCode {
    int code;
};

std::string Text(const ServiceRequest& report, const std::string& key) {
    auto it = report.find(key);
    return it == report.end() ? "" : it->second;
}

// An absent or empty key reads 0; a text that is no number abandons the settlement.
int Number(const ServiceRequest& report, const std::string& key) {
    const std::string text = Text(report, key);
    return text.empty() ? 0 : ToolUtil::ParseInt(text);
}

template <class T>
T Required(std::optional<T> row, const char* what) {
    if (!row) throw std::runtime_error(std::string("missing ") + what);
    return std::move(*row);
}

void DailyTaskRed(const nlohmann::json&) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red);
}

void Progression(GAManager::GAProgressionStatus status, int stageId) {
    auto chapter = StageManager::Instance().CurrentChapter();
    const std::string chapterText = "chapter" + (chapter ? std::to_string(chapter->ChapterID) : std::string());
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(status, chapterText, "MainMission",
                                                                    std::to_string(stageId));
}

// One settlement: the report read once, the rows it reads and changes, and what it answers.
class Settlement {
public:
    explicit Settlement(const ServiceRequest& report) : report_(report) {}

    // Steps 1 to 5; an error reply is thrown as ErrorCode.
    void CheckReport();
    int Outcome() const { return win_; }
    // Steps 7 to 28: the reply of a won stage.
    nlohmann::json Win();
    // Step 30: the reply of a lost stage.
    nlohmann::json Lose();
    const Wexlo::StageLevel& Stage() const { return *stage_; }
    int StageId() const { return stageId_; }

private:
    void ReadUsedProps();
    void LoadConsumables(bool onlyMissing);
    void PayGold(int gold);
    void GrantExperience();
    void RecordStars();
    void GrantDrops();
    void BattleProgress(nlohmann::json& sync);

    const ServiceRequest& report_;
    int stageId_ = 0, win_ = 0, playerId_ = 0;
    T_Player player_;
    std::optional<T_PlayerMoney> money_;
    const Wexlo::StageLevel* stage_ = nullptr;
    StageResultMap result_;
    KillAwardMap killAward_;
    UsedItems used_;
    std::optional<T_PlayerStageLevel> record_;
    GrantBuffers rows_;  // consumables, materials, fragments, weapons, skills of this settlement
    AchivementList achievements_;
    nlohmann::json awards_ = nlohmann::json::array();
};

void Settlement::CheckReport() {
    for (const char* key : {"id", "win", "result", "pid", "killAward", "mk1", "chestkill", "limbakill", "HoldBreath"})
        if (!ServiceUtil::Present(report_, key)) throw ErrorCode{ServiceErrorCode::BadParameter};
    stageId_ = Number(report_, "id");
    win_ = Number(report_, "win");
    playerId_ = Number(report_, "pid");
    for (const char* key : {"chestkill", "limbakill", "HoldBreath", "score", "hs", "kills"}) Number(report_, key);

    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), playerId_});
    if (!player) throw ErrorCode{ServiceErrorCode::MissingRow};
    player_ = *player;
    money_ = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                             {std::string("player_id"), playerId_});

    for (const auto& [objective, numbers] : ToolUtil::SplitByEquals(Text(report_, "result")))
        result_[objective] = ToolUtil::splitByOr(numbers);
    for (const auto& [kind, count] : ToolUtil::SplitByEquals(Text(report_, "killAward"))) killAward_[kind] = count;
    stage_ = Wexlo::DAO<Wexlo::StageLevel>::GetById(stageId_);
    ReadUsedProps();
}

void Settlement::ReadUsedProps() {
    const std::string props = Text(report_, "props");
    if (props.empty()) return;
    for (const auto& [prop, counts] : ToolUtil::SplitByEquals(props)) {
        const int reallyUsed = ToolUtil::splitByOr(counts).at(0);
        if (reallyUsed >= 1) used_[prop] = std::to_string(reallyUsed);
    }
    // The first tutorial battles hand out props the player has no rows for yet.
    if (GlobalMiscData::TutorialPhase() == 7 || used_.empty()) return;
    LoadConsumables(false);
    if (!ServiceUtil::Instance().checkNumEnough(used_, rows_.consumables))
        throw ErrorCode{ServiceErrorCode::NotEnoughItem};
}

// The player's rows of the used props, one query for all of them.
void Settlement::LoadConsumables(bool onlyMissing) {
    std::string sql = "select * from player_consumable where player_id=? and prop_id in (";
    Options values{playerId_};
    for (const auto& [prop, count] : used_) {
        sql += values.size() > 1 ? ",?" : "?";
        values.push_back(ToolUtil::ParseInt(prop));
    }
    for (const T_PlayerConsumable& row : Wexlo::DAO<T_PlayerConsumable>::GetInfosWithSqlPrepare(sql + ")", values)) {
        const std::string key = std::to_string(row.Prop_id());
        if (!onlyMissing || rows_.consumables.count(key) == 0) rows_.consumables.emplace(key, T_PlayerConsumable(row));
    }
}

nlohmann::json Settlement::Win() {
    if (!stage_) throw std::runtime_error("no StageLevel row for the stage");
    if (stageId_ != 100001) Progression(GAManager::GAProgressionStatus::complete, stageId_);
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

    auto& tasks = DailyTaskService::Instance();
    tasks.UpdateDailyTaskService(static_cast<int>(DailyTaskType::CompleteSingleMode), 1, DailyTaskRed);
    tasks.UpdateTargetDailyTaskService(DailyTaskRed);

    int killGold = 0;
    const nlohmann::json killAwards = StageEndCommon::CalculateKillAward(killAward_, killGold, stage_->gold_base);
    int baseGold = stage_->gold_base;
    if (record_->Reset() >= 1) {
        const float rate = StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate);
        baseGold = static_cast<int>(rate * static_cast<float>(stage_->gold_base));
    }
    auto& adverts = AdvertisingManager::Instance();
    if (++adverts.MainStageWinCount == kWinsPerInterstitial) {
        adverts.MainStageWinCount = 0;
        adverts.PlayAdvertisement(AdvertisementType::NotClickAd);
    }
    record_->Reset(record_->Reset() + 1);

    PayGold(baseGold + killGold);
    GrantExperience();
    RecordStars();
    if (!used_.empty()) {
        LoadConsumables(true);
        ServiceUtil::Instance().minusConsumabe(used_, rows_.consumables);
    }
    GrantDrops();
    StageEndCommon::stageEndAward(*stage_, rows_, playerId_, awards_, Number(report_, "killgem"), player_,
                                  money_ ? &*money_ : nullptr);

    nlohmann::json reply{{"ec", ServiceErrorCode::Success},
                         {"em", ""},
                         {"data", {{"awards", awards_}, {"killAwards", killAwards}}}};
    T_PlayerForce force = Required(Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(
                                       Constant::tbl_player_force, {std::string("player_id"), playerId_}),
                                   "player_force row");
    nlohmann::json sync = StageEndCommon::getStageEndSyncData(player_, money_ ? &*money_ : nullptr, rows_,
                                                              Constant::tbl_stage_level, *record_, force);
    BattleProgress(sync);
    reply["sync"] = sync;
    return reply;
}

void Settlement::PayGold(int gold) {
    if (gold < 1) return;
    if (!money_) throw std::runtime_error("missing player_money row");
    money_->addGold(gold, true);
    awards_.push_back({{"id", 900001}, {"count", gold}});  // before the VIP factor
}

void Settlement::GrantExperience() {
    if (stage_->exp < 1) return;
    awards_.push_back({{"id", 1003}, {"count", stage_->exp}});
    const int oldLevel = player_.Level();
    const int gained = player_.addExp(stage_->exp, achievements_);
    if (gained < 1) return;
    player_.addEPByDaimond();
    int64_t diamonds = 0;
    for (int level = oldLevel + 1; level <= player_.Level(); ++level) {
        const Wexlo::ActorUpgrade* row = Wexlo::DAO<Wexlo::ActorUpgrade>::GetById(level);
        if (!row) throw std::runtime_error("no ActorUpgrade row " + std::to_string(level));
        diamonds += row->reward;
    }
    if (!money_) throw std::runtime_error("missing player_money row");
    money_->adddDiamond(diamonds);
}

void Settlement::RecordStars() {
    const int newStars = StageEndCommon::CountDoneObjectives(result_);
    record_->Status(1);
    // A tie replaces the old text: the newest equal result is kept.
    if (record_->Stars().empty() || newStars >= ServiceUtil::CountStars(record_->Stars()))
        record_->Stars(StageEndCommon::getStarJsonData(result_).dump());
    record_->Score(std::max(record_->Score(), Number(report_, "score")));
}

void Settlement::GrantDrops() {
    const std::optional<std::vector<int>> packages = DropDataManager::Instance().GetAllBeKilledAiPkgId();
    if (!packages) return;
    for (const Wexlo::LootItem& item : ServiceUtil::Instance().getpkgLootitem(*packages)) {
        const int count = ToolUtil::getRateInRange(item.min, item.max);
        StageEndCommon::modifyDropItemNum(rows_, std::to_string(item.item_id) + ";0;" + std::to_string(count),
                                          playerId_, false, player_, money_ ? &*money_ : nullptr);
        awards_.push_back({{"id", item.item_id}, {"count", count}, {"rev", item.item_rev_id}});
    }
}

// Steps 24 to 28: achievements and the battle's daily tasks.
void Settlement::BattleProgress(nlohmann::json& sync) {
    auto& util = ServiceUtil::Instance();
    bool seriesAchievement = false;
    if (auto definitions = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement"))
        for (const Wexlo::Achivement* definition : *definitions)
            seriesAchievement |= definition->type == Constant::achieve_to_pve_level &&
                                 definition->param2 == stage_->series_id;
    if (seriesAchievement && util.checkHasFinishAllThreeStarPassLevelAchive(playerId_, stage_->series_id))
        util.updateAchivement(Constant::achieve_to_pve_level, 1, stage_->series_id, playerId_, achievements_);
    const int hs = Number(report_, "hs");
    const int kills = Number(report_, "kills");
    util.updateAchivement(Constant::achieve_headshot, hs, 0, playerId_, achievements_);
    util.updateAchivement(Constant::achieve_kill_enemy, kills, 0, playerId_, achievements_);

    int combo = 0;
    for (const std::string& part : ToolUtil::Split(Text(report_, "mk1"), ','))
        combo = std::max(combo, ToolUtil::ParseInt(part));
    auto& tasks = DailyTaskService::Instance();
    const std::pair<DailyTaskType, int> battleTasks[] = {
        {DailyTaskType::KillEnemy, kills},
        {DailyTaskType::SingleLevelShootKill, kills},
        {DailyTaskType::HeadShootEnemy, hs},
        {DailyTaskType::Combo, combo},
        {DailyTaskType::ChestKill, Number(report_, "chestkill")},
        {DailyTaskType::LimbaKill, Number(report_, "limbakill")},
        {DailyTaskType::HoldBreath, Number(report_, "HoldBreath")},
    };
    for (const auto& [type, amount] : battleTasks)
        tasks.UpdateDailyTaskService(static_cast<int>(type), amount, DailyTaskRed);

    util.updateItemRelatedAchive(rows_.weapons, rows_.skills, {}, {}, playerId_, achievements_);
    for (const auto& row : achievements_) util.addPlayerAchiveToSync(*row, sync);
}

nlohmann::json Settlement::Lose() {
    if (!money_) throw std::runtime_error("missing player_money row");
    return {{"ec", ServiceErrorCode::Success},
            {"em", ""},
            {"data", {{"awards", nlohmann::json::array({{{"id", 1000}, {"count", 0}}})}}},
            {"sync", {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_money, *money_)})}}}};
}

// The task credits and the pig's fill join the stage's own rows, tasks and pig first as their
// own writes came before: one transaction, so a settlement that is not written counts nothing.
void JoinSync(nlohmann::json& reply, const nlohmann::json& tasks, const std::optional<nlohmann::json>& pig) {
    nlohmann::json update = tasks;
    if (pig) update.push_back(*pig);
    nlohmann::json& sync = reply["sync"];
    if (auto own = sync.find("update"); own != sync.end())
        for (const auto& entry : *own) update.push_back(entry);
    sync["update"] = std::move(update);
}

}  // namespace

StageEndService& StageEndService::Instance() {
    return FrameWork::KeptInstance<StageEndService>([] { return new StageEndService(); });
}

void StageEndService::stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail,
                               const ServiceFail& sysFail) {
    bool answered = false;  // every settlement answers its caller once
    const ServiceSuccess succOnce = [&](const nlohmann::json& data) {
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
        ServiceUtil::Reply(kOperation, requestParam, reply, onWritten, false, onFailed);
    };
    try {
        Settlement settlement(requestParam);
        try {
            settlement.CheckReport();
        } catch (const ErrorCode& error) {
            return answer(ServiceUtil::ErrorReply(error.code), succOnce, failOnce);
        }
        const int win = settlement.Outcome();
        if (win == 1) {
            DailyTaskService::Joined tasks;
            nlohmann::json reply = settlement.Win();
            auto joined = tasks.Take();
            auto& pig = ATMManager::Instance();
            JoinSync(reply, joined.update, pig.AtmAwardEntry(settlement.Stage()));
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
        } else if (win == 0) {
            answer(settlement.Lose(), succOnce, failOnce);
            Progression(GAManager::GAProgressionStatus::fail, settlement.StageId());
        }
        currentStageState = StageState(SectionManager::Instance().subLevelId, win);
        if (win != 0 && win != 1) {
            engine::Trace::Line("service", kOperation + " win=" + std::to_string(win) + " -> no settlement");
            if (sysFail) sysFail(UnknownOutcome);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("stageEnd Exception:") + e.what() + "\n");
        engine::Trace::Line("service", kOperation + " abandoned: " + e.what());
        if (answered) return;
        ATMManager::Instance().AtmAwardWritten(false);
        if (sysFail) sysFail(SettlementAbandoned);
    }
}
