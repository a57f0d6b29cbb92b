#include "battle/stage/StageManager.h"

#include <algorithm>

#include "common/GlobalMiscData.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/DataStoreEventType.h"
#include "data/TableEvent.h"
#include "data/LocalDataManager.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"
#include "ui/navigation/UIEventKeyDef.h"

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

std::vector<const Wexlo::StageLevel*> AllStageLevels() {
    return Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel").value_or(std::vector<const Wexlo::StageLevel*>{});
}

bool IsNormalStageOf(const Wexlo::StageLevel& s, int chapter) {
    return StageManager::InBlock(s.id, 1) && s.level == static_cast<int>(ChapterType::Normal) && s.is_elite == 0 &&
           s.chapter_id != 0 && s.chapter_id == chapter;
}

int PlayerLevel() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.lv : 0;
}

// Gold of a stage card: the base, or the repeat-pass share once won (single precision, truncated).
int ShownGold(int id, bool won) {
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(id);
    if (!level) return 0;
    if (!won) return level->gold_base;
    const float rate = StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate);
    return static_cast<int>(static_cast<float>(level->gold_base) * rate);
}

const char* const kStageIconFolder = "Textures/NewUITextures/StageIcon";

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

const Wexlo::StageLevel* StageManager::GetLastUnLockedStageLevelOfChapter(int chapterId,
                                                                          ChapterType chapterType) const {
    chapterId = std::min(chapterId, MaxChapterNum);
    std::vector<const Wexlo::StageLevel*> candidates;
    for (const auto* s : AllStageLevels())
        if (s->chapter_id == chapterId && s->is_elite == 0 && s->level == static_cast<int>(chapterType) &&
            InBlock(s->id, 1))
            candidates.push_back(s);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Wexlo::StageLevel* a, const Wexlo::StageLevel* b) { return a->stage_no < b->stage_no; });
    if (candidates.empty()) return nullptr;
    // The first stage is offered untested: a chapter always has somewhere to start.
    const Wexlo::StageLevel* answer = candidates.front();
    for (size_t i = 1; i < candidates.size(); ++i)
        if (!IsStageLevelLocked(candidates[i]->id)) answer = candidates[i];
    return answer;
}

const Wexlo::StageLevel* StageManager::GetMaxUnlockStage(GlobalMiscData::GameMode game) const {
    if (game == GlobalMiscData::GameMode::BlackList) return GetLastBlackListStage(_newestChapterIdUnLocked);
    return GetLastUnLockedStageLevelOfChapter(_newestChapterIdUnLocked, ChapterType::Normal);
}

const Wexlo::StageLevel* StageManager::NextLevelID(int id) const {
    int block = 0;
    for (int b = 1; b <= 3; ++b)
        if (InBlock(id, b)) block = b;
    if (block == 0) return nullptr;
    std::vector<const Wexlo::StageLevel*> rows;
    for (const auto* s : AllStageLevels())
        if (InBlock(s->id, block)) rows.push_back(s);
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->id == id) return rows[i + 1];
    return nullptr;
}

// --- stage locks ---

bool StageManager::IsStageLevelLocked(int stageLevelId) const {
    int lv = 0, star = 0;
    return IsStageLevelLocked(stageLevelId, lv, star);
}

bool StageManager::IsStageLevelLocked(int stageLevelId, int& lv, int& star) const {
    lv = 0;
    star = 0;
    if (IsStageLevelPlayed(stageLevelId)) return false;
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(stageLevelId);
    if (!level || level->req_stage_level_id == 0) return false;
    if (!IsStageLevelWin(level->req_stage_level_id)) return true;
    if (PlayerLevel() < level->req_lv) {
        lv = level->req_lv;
        return true;
    }
    return false;
}

// --- chapter contents and selection ---

int StageManager::GetMaxStageNumOfChapter(int chapter) const {
    const auto all = AllStageLevels();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [chapter](const Wexlo::StageLevel* s) { return IsNormalStageOf(*s, chapter); }));
}

int StageManager::GetMaxRewardStageNumOfChapter() const {
    auto rows = Wexlo::DAO<Wexlo::StageLevel>::GetInfosWithSql("select * from StageLevel where level=1 and is_elite=1");
    return rows ? static_cast<int>(rows->size()) : 0;
}

int StageManager::GetStageLevelIdWithStageSelect(const StageSelect& ss) const {
    const int k = GetMaxStageNumOfChapter(ss.cIndex);
    if (k == 0) return 0;
    int r = ss.lIndex % k;  // C++ keeps the sign of the dividend, as the map expects
    if (r == 0) r = k;
    return 100000 + ss.cIndex * 100 + r;
}

const Wexlo::StageLevel* StageManager::GetStageLevelWithStageSelect(const StageSelect& ss) const {
    return Wexlo::DAO<Wexlo::StageLevel>::GetById(GetStageLevelIdWithStageSelect(ss));
}

const Wexlo::Stage* StageManager::GetStageWithStageLevelId(int stageLevelId) const {
    if (!Wexlo::DAO<Wexlo::StageLevel>::GetById(stageLevelId)) return nullptr;
    return Wexlo::DAO<Wexlo::Stage>::GetById(stageLevelId);
}

StageSelect StageManager::GetLastStageSelected() const {
    return LocalDataManager::Instance().GetLastSavedStageSelected();
}

StageSelect StageManager::GetLastStageSelectedWithEnterMode() const {
    return LocalDataManager::Instance().GetLastSavedStageSelected();
}

bool StageManager::SaveLastStageSelected(const StageSelect& ss) {
    StageSelect n = ss;
    if (n.cIndex < 1) n.cIndex = 1;
    if (n.cType == 0) n.cType = 1;
    if (n.lIndex < 1) n.lIndex = 1;
    if (n.lType == -1) n.lType = 0;
    if (!IsStageLevelLocked(GetStageLevelIdWithStageSelect(n))) {
        LocalDataManager::Instance().SaveStageSelected(n);
        return true;
    }
    int chapter = n.cIndex;
    while (!IsChapterUnLocked(chapter) && chapter > 1) --chapter;
    const auto* s = GetLastUnLockedStageLevelOfChapter(chapter, static_cast<ChapterType>(n.cType));
    LocalDataManager::Instance().SaveStageSelected(
        StageSelect(chapter, n.cType, s ? s->stage_no : 1, s ? s->is_elite : 0));
    return true;
}

// --- blacklist progression ---

std::vector<const Wexlo::StageLevel*> StageManager::GetAllBlackListNum(int chaper) const {
    std::vector<const Wexlo::StageLevel*> rows;
    for (const auto* s : AllStageLevels())
        if (InBlock(s->id, 2) && s->chapter_id == chaper) rows.push_back(s);
    return rows;
}

int StageManager::GetBlackByChaper(int chapter) const {
    if (!BlackList) return 0;
    return static_cast<int>(std::count_if(BlackList->begin(), BlackList->end(), [chapter](const T_PlayerGveStage& r) {
        if (r.Count() == 0 || !InBlock(r.Stage_id(), 2)) return false;
        const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(r.Stage_id());
        return level && level->chapter_id == chapter;
    }));
}

const Wexlo::StageLevel* StageManager::GetLastBlackListStage(int chaper) const {
    const auto stages = GetAllBlackListNum(chaper);
    if (stages.empty()) return nullptr;
    const Wexlo::StageLevel* answer = stages.front();
    if (!BlackList) return answer;
    for (const auto* s : stages) {
        const bool won = std::any_of(BlackList->begin(), BlackList->end(), [s](const T_PlayerGveStage& r) {
            return r.Stage_id() == s->id && r.Count() != 0;
        });
        if (!won) continue;
        if (s->stage_no == 5) {
            answer = s;
            continue;
        }
        auto next = std::find_if(stages.begin(), stages.end(),
                                 [s](const Wexlo::StageLevel* o) { return o->id == s->id + 1; });
        answer = next == stages.end() ? nullptr : *next;
    }
    return answer;
}

// --- side-mode gates ---

bool StageManager::IsOpenTheMode(GlobalMiscData::GameMode gameMode) const {
    using Mode = GlobalMiscData::GameMode;
    StaticType gate;
    if (gameMode == Mode::RewardMode || gameMode == Mode::MultipleHit)
        gate = StaticType::RewardMode;
    else if (gameMode == Mode::BlackList || gameMode == Mode::FinalMode)
        gate = StaticType::BlackList;
    else
        return true;
    return IsStageLevelWin(static_cast<int>(StaticValueManager::Instance().GetStaticValue(gate)));
}

bool StageManager::IsShowMultipleMode(int id) const {
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(id);
    return chapter && chapter->isopen_1 == 1;
}

bool StageManager::IsShowUltimateRewardMode(int id) const {
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(id);
    return chapter && chapter->isopen_2 == 1;
}

// --- award display ---

int StageManager::StageShowReward(int id) const {
    return ShownGold(id, IsStageLevelWin(id));
}

int StageManager::BlackStageShowReward(int id) const {
    return ShownGold(id, IsBlackStageWin(id));
}

int StageManager::RewardModeShowRward(int chapterID) const {
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(chapterID);
    return chapter ? chapter->mod1 : 0;
}

int StageManager::MultipleModeShowRward(int chapterID) const {
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(chapterID);
    return chapter ? chapter->mod2 : 0;
}

int StageManager::FinalModeShowRward(int chapterID) const {
    return MultipleModeShowRward(chapterID);
}

// --- side-mode picks ---

namespace {
const Wexlo::StageLevel* FirstOfBlock(int block, int chapter) {
    for (const auto* s : AllStageLevels())
        if (StageManager::InBlock(s->id, block) && s->chapter_id == chapter) return s;
    return nullptr;
}

// The row kept under `key`; else the stand-in pick, kept under `key`.
const Wexlo::StageLevel* KeptOrPick(const std::string& key, int block, int chapter) {
    if (const auto* kept = Wexlo::DAO<Wexlo::StageLevel>::GetById(engine::Settings::GetInt(key, 0))) return kept;
    const auto* pick = FirstOfBlock(block, chapter);
    if (pick) engine::Settings::SetInt(key, pick->id);
    return pick;
}
}  // namespace

const Wexlo::StageLevel* StageManager::GetReward() {
    CurrentRewardStagelevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(engine::Settings::GetInt("RewardModelLevel", 0));
    const auto* kept = CurrentRewardStagelevel;
    if (kept && (kept->chapter_id == 1 || GetIsChapterDownloaded(kept->chapter_id))) return kept;
    return SetRandomReward();
}

const Wexlo::StageLevel* StageManager::SetRandomReward() {
    CheckNewChapterUnLocked();
    const auto* pick = FirstOfBlock(3, 1);
    if (!pick) return nullptr;
    CurrentRewardStagelevel = pick;
    engine::Settings::SetInt("RewardModelLevel", pick->id);
    return pick;
}

const Wexlo::StageLevel* StageManager::GetMultipStageWinnedStageObj(int chapterID) {
    CurrentMultipStagelevel = KeptOrPick("MultipStagelevel" + std::to_string(chapterID), 5, chapterID);
    return CurrentMultipStagelevel;
}

const Wexlo::StageLevel* StageManager::GetFinalStageWinnedStageObj(int chapterID) {
    CurrentFinalStagelevel = KeptOrPick("FinalStagelevel" + std::to_string(chapterID), 6, chapterID);
    return CurrentFinalStagelevel;
}

const Wexlo::StageLevel* StageManager::GetZombiWinnedStageObj(int chapterID) {
    return KeptOrPick("ZombiStagelevel" + std::to_string(chapterID), 7, chapterID);
}

const Wexlo::StageLevel* StageManager::GetDarkAgeStageObj(int chapterID) {
    return KeptOrPick("DarkAgeStagelevel" + std::to_string(chapterID), 7, chapterID);
}

const Wexlo::StageLevel* StageManager::GetAllTargetRangeListNum(int chaper) const {
    return FirstOfBlock(4, chaper);
}

void StageManager::SetTargetRangeTime() {
    TimeManager::Instance().SetTimeUpdate(Constant::DailyTaskModTimeID, TargetRangeSeconds);
}

std::shared_ptr<UpdateTime> StageManager::GetTargetRangeTime() const {
    return TimeManager::Instance().GetUpdateTime(Constant::DailyTaskModTimeID);
}

TimeState StageManager::GetTargetRangeTimeState() const {
    const auto time = GetTargetRangeTime();
    return time ? time->timeState : TimeState::Complete;
}

// --- stage icons ---

std::shared_ptr<engine::Sprite> StageManager::GetStageMapWithIconName(const std::string& iconName) const {
    if (auto sprite = engine::Resources::Load<engine::Sprite>(std::string(kStageIconFolder) + "/" + iconName))
        return sprite;
    return engine::Resources::Load<engine::Sprite>("Textures/Common/Stage0003");
}

std::shared_ptr<engine::Sprite> StageManager::GetStageMapWithIconNameAtWexlo(const std::string& iconName) const {
    if (auto sprite = engine::Resources::Load<engine::Sprite>(std::string(kStageIconFolder) + "/" + iconName))
        return sprite;
    return engine::Resources::Load<engine::Sprite>(kStageIconFolder);
}

// --- the current chapter and chapter downloads ---

void StageManager::InitChapterDown() {
    auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter");
    for (const auto* row : chapters.value_or(std::vector<const Wexlo::Chapter*>{})) {
        if (ChapterItemDic.count(row->id)) continue;
        auto item = std::make_shared<ChapterItem>();
        item->ChapterID = row->id;
        item->chapter = row;
        item->InitDownLoad("chapter" + std::to_string(row->id));
        ChapterItemDic[row->id] = item;
    }
}

void StageManager::ChangeCurrentChapter(int ChapterID) {
    _currentChapter = GetChapter(ChapterID);
    for (const std::string& name :
         {UIEventKeyDef::UI_SurvivalModePage_MasterMissionModeRefreshProgress,
          UIEventKeyDef::UI_SurvivalModePage_BlackListRefreshProgress, UIEventKeyDef::UI_SurvivalModePage_MoDoubleKillIsShow,
          UIEventKeyDef::UI_SurvivalModePage_RewardModeIsShow, UIEventKeyDef::UI_SurvivalModePage_BlackListIsShow,
          UIEventKeyDef::UI_SurvivalModePage_DaliyTaskModelIsShow})
        EventDispatcher::SendEvent(name, Options{});
}

void StageManager::MainStageEvent() {
    for (const std::string& name :
         {UIEventKeyDef::MSClicked_CloseClick, UIEventKeyDef::DaliyTaskModelCtrl_CloseClick,
          UIEventKeyDef::UI_SurvivalModePage_ClickThreadEvent, UIEventKeyDef::UI_SurvivalModePage_MoDoubleKill_CloseClick,
          UIEventKeyDef::UI_SurvivalModePage_RewardModeClose, UIEventKeyDef::UI_SurvivalModePage_BlackListClose,
          UIEventKeyDef::UI_SurvivalModePage_MasterMissionModeOpen,
          UIEventKeyDef::UI_SurvivalModePage_CloseMoUltimateReward, UIEventKeyDef::UI_SurvivalModePage_RewardModClose})
        EventDispatcher::SendEvent(name, Options{});
}

void StageManager::StartChapterForID(const std::function<void()>& callback) {
    if (_currentChapter) _currentChapter->StartDwonLoad(callback);
}

std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> StageManager::StartChapterForID(
    int id, const std::function<void()>& cb_suc, const std::function<void()>& cb_fail) {
    auto item = GetChapter(id);
    if (!item) {
        if (cb_fail) cb_fail();
        return nullptr;
    }
    if (!item->downloader) return nullptr;
    auto& mgr = FrameWork::HotUpdate::DownloadMgr::Instance();
    const std::string& name = item->downloader->AssetName();
    if (mgr.IsDownloadingAsset(name) || mgr.IsWillDownloadAsset(name)) return item->downloader;
    mgr.DownloadQueue.push_back(item->downloader);
    if (cb_suc) cb_suc();
    return item->downloader;
}

std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> StageManager::GetChapterDownLoad() const {
    return _currentChapter ? _currentChapter->downloader : nullptr;
}

std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> StageManager::GetChapterDownLoad(int id) const {
    auto item = GetChapter(id);
    return item ? item->downloader : nullptr;
}

std::shared_ptr<ChapterItem> StageManager::GetChapter(int id) const {
    auto it = ChapterItemDic.find(id);
    return it == ChapterItemDic.end() ? nullptr : it->second;
}

bool StageManager::GetIsChapterDownloaded(int id) const {
    auto item = GetChapter(id);
    if (!item || !item->downloader || item->downloader->AssetName().empty()) return false;
    return FrameWork::HotUpdate::HUtils::IsDownloaded(item->downloader->AssetName());
}

bool StageManager::ReturnChapterIsDownload() const {
    for (int id = 2; id < MaxChapterNum; ++id)
        if (GetIsChapterDownloaded(id)) return true;
    return false;
}

void StageManager::RegistrationDownLoad(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->RegistrationDownLoad(callback);
}
void StageManager::RegistrationDownLoadComplete(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->RegistrationDownLoadComplete(callback);
}
void StageManager::RegistrationDownLoadFaill(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->RegistrationDownLoadFail(callback);
}
void StageManager::RegistrationDownLoadNormal(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->RegistrationDownLoadNormal(callback);
}
void StageManager::UnRegistrationDownLoad(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->UnRegistrationDownLoad(callback);
}
void StageManager::UnRegistrationDownLoadComplete(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->UnRegistrationDownLoadComplete(callback);
}
void StageManager::UnRegistrationDownLoadFaill(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->UnRegistrationDownLoadFail(callback);
}
void StageManager::UnRegistrationDownLoadNormal(const ChapterItem::Callback& callback) {
    if (_currentChapter) _currentChapter->UnRegistrationDownLoadNormal(callback);
}

// --- contract orders ---

const Wexlo::StageLevel* StageManager::GetRewardModStageLevel() {
    const int kept = engine::Settings::GetInt("CurStageLevel", 0);
    for (const auto* s : AllStageLevels()) {
        if (!InBlock(s->id, 8)) continue;
        CheckNewChapterUnLocked();
        if (s->id >= _newestChapterIdUnLocked * 100 + 800100) continue;
        const int chapter = static_cast<int>((static_cast<float>(s->id) / 1000.0f - 800.0f) * 10.0f);
        if (!FrameWork::HotUpdate::HUtils::IsDownloaded("chapter" + std::to_string(chapter))) continue;
        if (s->id != kept) engine::Settings::SetInt("CurStageLevel", s->id);
        return s;
    }
    return nullptr;
}

StageManager::ContractOrder StageManager::GetRewardModWeaponType() {
    CheckNewChapterUnLocked();
    const auto* first = Wexlo::DAO<Wexlo::StageLevel>::GetById(GetFirstStageLevelIdOfChapter(_newestChapterIdUnLocked));
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(_newestChapterIdUnLocked);
    return {0, first ? static_cast<int>(first->fire) : 0, 1, 1, 1, chapter ? chapter->gve_1 : 0};
}

int StageManager::RandomContractModAIPartType() {
    return engine::Random::Range(1, 22);
}

std::string StageManager::ReturnPartName(int type) {
    if (type < 1 || type > 21) return "";
    const std::string key = "aims" + std::to_string(type);  // "aims1" ... "aims21"
    return Wexlo::Localization::GetText(key);
}
