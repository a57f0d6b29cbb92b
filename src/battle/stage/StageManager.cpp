#include "battle/stage/StageManager.h"

#include <algorithm>

#include "common/GlobalMiscData.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/DataStoreEventType.h"
#include "data/TableEvent.h"
#include "engine/device/Settings.h"

namespace {

constexpr int kLocalPlayer = 39;

StageResult ResultFrom(const Wexlo::RowMap& row) {
    StageResultSrvData data;
    data.InitWithDB(row);
    StageResult result;
    result.Init(data);
    return result;
}

bool IsWrite(int type) {
    return type == static_cast<int>(DataStoreEventType::Update);
}
bool IsDelete(int type) {
    return type == static_cast<int>(DataStoreEventType::Delete);
}

}  // namespace

// --- start-up and loading ---

bool StageManager::Init() {
    if (!_listening) {
        _listening = true;
        EventDispatcher::RegEvent(Constant::tbl_stage_level,
                                  engine::Handler::Of(this, &StageManager::OnStageLevelChange));
        EventDispatcher::RegEvent(Constant::tbl_gve_level,
                                  engine::Handler::Of(this, &StageManager::OnGveStageLevelChange));
        EventDispatcher::RegEvent(Constant::tbl_multiple_level,
                                  engine::Handler::Of(this, &StageManager::OnMultipleStageChange));
    }
    stageResultDict.clear();
    multipleStageDict.clear();
    CurrentRewardStagelevel = nullptr;
    CurrentMultipStagelevel = nullptr;
    InitRewardStage();
    return true;
}

void StageManager::InitRewardStage() {
    CurrentRewardStagelevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(engine::Settings::GetInt("RewardModelLevel", 0));
}

void StageManager::InitStageResultData() {
    stageResultDict.clear();
    for (const auto& row : DataStore::Instance().Query("select * from player_stage_level").value_or(Wexlo::Rows{})) {
        StageResult result = ResultFrom(row);
        stageResultDict[result.srvData.id] = result;
    }
    CheckNewChapterUnLocked();
}

void StageManager::InitGveStageResultData() {
    BlackList = Wexlo::DAO<T_PlayerGveStage>::GetInfosWithCondition(Constant::tbl_gve_level,
                                                                    {std::string("player_id"), kLocalPlayer});
}

void StageManager::InitMultipleStageResultData() {
    multipleStageDict.clear();
    auto rows = Wexlo::DAO<T_PlayerMultipleStage>::GetInfosWithCondition(Constant::tbl_multiple_level,
                                                                        {std::string("player_id"), kLocalPlayer});
    if (!rows) return;
    for (const auto& row : *rows) {
        MultipleStage stage;
        stage.Init(row);
        multipleStageDict[stage.stage_level_id] = stage;
    }
}

// --- table events ---

MaybeOptions StageManager::OnStageLevelChange(bool, const MaybeOptions& options) {
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row)) return std::nullopt;
    if (!IsWrite(type) && !IsDelete(type)) return std::nullopt;
    const int before = GetWinnedStageCount();
    const int id = Wexlo::IntOf(*row, "stage_level_id");
    stageResultDict.erase(id);
    if (IsWrite(type)) stageResultDict[id] = ResultFrom(*row);
    if (GetWinnedStageCount() > before) CheckNewChapterUnLocked();
    return std::nullopt;
}

MaybeOptions StageManager::OnGveStageLevelChange(bool, const MaybeOptions& options) {
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row)) return std::nullopt;
    const int id = Wexlo::IntOf(*row, "stage_id");
    if (IsDelete(type)) {
        if (BlackList)
            BlackList->erase(std::remove_if(BlackList->begin(), BlackList->end(),
                                            [id](const T_PlayerGveStage& r) { return r.Stage_id() == id; }),
                             BlackList->end());
        return std::nullopt;
    }
    if (!IsWrite(type)) return std::nullopt;
    T_PlayerGveStage fresh;
    fresh.InitWithAttributes(*row);
    if (!BlackList) BlackList.emplace();
    for (auto& r : *BlackList) {
        if (r.Stage_id() != id) continue;
        r.Count(fresh.Count());  // day and score keep their old values
        return std::nullopt;
    }
    BlackList->push_back(fresh);
    return std::nullopt;
}

MaybeOptions StageManager::OnMultipleStageChange(bool, const MaybeOptions& options) {
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row)) return std::nullopt;
    if (!IsWrite(type) && !IsDelete(type)) return std::nullopt;
    const int id = Wexlo::IntOf(*row, "stage_level_id");
    multipleStageDict.erase(id);
    if (!IsWrite(type)) return std::nullopt;
    T_PlayerMultipleStage fresh;
    fresh.InitWithAttributes(*row);
    MultipleStage stage;
    stage.Init(fresh);
    multipleStageDict[stage.stage_level_id] = stage;
    return std::nullopt;
}

// --- results ---

bool StageManager::IsStageLevelWin(int stageLevelId) const {
    if (stageLevelId == 0) return true;
    auto it = stageResultDict.find(stageLevelId);
    if (it != stageResultDict.end() && it->second.IsStageWin()) return true;
    return IsBlackStageWin(stageLevelId);
}

bool StageManager::IsBlackStageWin(int id) const {
    if (!BlackList) return false;
    return std::any_of(BlackList->begin(), BlackList->end(),
                       [id](const T_PlayerGveStage& r) { return r.Stage_id() == id && r.Count() > 0; });
}

int StageManager::GetWinnedStageCount() const {
    return static_cast<int>(std::count_if(stageResultDict.begin(), stageResultDict.end(),
                                          [](const auto& e) { return e.second.IsStageWin(); }));
}

int StageManager::GetWinnedStageCountInCurChpter(int CurChapterID) const {
    return static_cast<int>(std::count_if(stageResultDict.begin(), stageResultDict.end(), [CurChapterID](const auto& e) {
        const auto* level = e.second.GetStageLevel();
        return e.second.IsStageWin() && level && level->chapter_id == CurChapterID;
    }));
}

int StageManager::GetMaxStageLevelIdWinned() const {
    int best = 0;
    for (const auto& [id, result] : stageResultDict)
        if (result.IsStageWin()) best = std::max(best, id);
    return best;
}

int StageManager::GetMaxStageLevelIdWinnedInNormalMode() const {
    int best = 0;
    for (const auto& [id, result] : stageResultDict) {
        const auto* level = result.GetStageLevel();
        if (result.IsStageWin() && level && level->level == 1 && level->is_elite == 0) best = std::max(best, id);
    }
    return best;
}

std::optional<std::vector<int>> StageManager::GetHistoryResultByStageLevelId(int stageLevelId) const {
    auto it = stageResultDict.find(stageLevelId);
    if (it == stageResultDict.end()) return std::nullopt;
    return it->second.GetHistoryResult();
}

int StageManager::GetWinCountByStageID(int StageID) const {
    const auto mode = GlobalMiscData::Instance()._gameMode;
    if (mode == GlobalMiscData::GameMode::SinglePVE) {
        auto it = stageResultDict.find(StageID);
        return it == stageResultDict.end() ? 0 : it->second.srvData.reset;
    }
    if (mode == GlobalMiscData::GameMode::BlackList && BlackList) {
        for (const auto& r : *BlackList)
            if (r.Stage_id() == StageID) return r.Count();
    }
    return 0;
}

int StageManager::GetMaxStarOfChapter(int chapter) const {
    auto all = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    if (!all) return 0;
    return 3 * static_cast<int>(std::count_if(all->begin(), all->end(), [chapter](const Wexlo::StageLevel* s) {
               return s->chapter_id == chapter && s->level_id == 1;
           }));
}

// --- chapters ---

bool StageManager::IsChapterUnLocked(int chapter) const {
    if (chapter == 1) return true;
    if (chapter > MaxChapterNum) return false;
    const auto* first = Wexlo::DAO<Wexlo::StageLevel>::GetById(GetFirstStageLevelIdOfChapter(chapter));
    return first && IsBlackStageWin(first->req_stage_level_id);
}

void StageManager::CheckNewChapterUnLocked() {
    auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter");
    const int count = chapters ? static_cast<int>(chapters->size()) : 0;
    for (int n = 1; n <= count; ++n) {
        if (!IsChapterUnLocked(n)) break;
        _newestChapterIdUnLocked = n;
    }
    _isNewChapterUnLocked = !IsStageLevelWin(GetFirstStageLevelIdOfChapter(_newestChapterIdUnLocked));
}

int StageManager::GetNewestChapterUnLocked() {
    CheckNewChapterUnLocked();
    return _newestChapterIdUnLocked;
}

const Wexlo::StageLevel* StageManager::GetLastUnLockedStageLevelOfChapter(int /*chapterId*/,
                                                                          ChapterType /*chapterType*/) const {
    // placeholder: the stage locks come with the mission map; no stage level is known yet.
    return nullptr;
}

const Wexlo::Stage* StageManager::GetStageWithStageLevelId(int stageLevelId) const {
    if (!Wexlo::DAO<Wexlo::StageLevel>::GetById(stageLevelId)) return nullptr;
    return Wexlo::DAO<Wexlo::Stage>::GetById(stageLevelId);
}
