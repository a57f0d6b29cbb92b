/*
 * Keeps the player's stage records in memory and works out from them which chapters, stages and
 * side modes are open, what gold a card shows and which stage a side mode offers. Loaders fill the
 * stores from the database, then table events patch them row by row. Chapter locks depend on
 * blacklist wins, and the newest open chapter is cached, so it is as fresh as the last
 * CheckNewChapterUnLocked call. Side-mode picks are kept as ids in Settings and looked up again as
 * table rows. Chapter downloads go through items that InitChapterDown must create first.
 */
#include "battle/stage/StageManager.h"

#include <algorithm>
#include <charconv>

#include "armory/WeaponData.h"
#include "data/records/StaticValue.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"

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

// The player_id whose rows the blacklist and multiple-stage loaders ask for.
constexpr int kLocalPlayer_StageManager = 39;

// Goes through the server-data record, so a row loaded at start-up and a row from a table event
// become a StageResult in the same way.
StageResult ResultFrom(const Wexlo::RowMap& row) {
    StageResultSrvData data;
    data.InitWithDB(row);
    StageResult result;
    result.Init(data);
    return result;
}

// The handlers below store a row for this type alone; a type that is neither this nor Delete
// leaves their records untouched.
bool IsWrite(int type) {
    return type == static_cast<int>(DataStoreEventType::Update);
}
bool IsDelete(int type) {
    return type == static_cast<int>(DataStoreEventType::Delete);
}

// A table that cannot be read comes back as an empty list, so callers can loop over the result
// without a check.
std::vector<const Wexlo::StageLevel*> AllStageLevels() {
    return Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel").value_or(std::vector<const Wexlo::StageLevel*>{});
}

// Rows with chapter_id 0 are shut out explicitly, so asking for chapter 0 matches nothing instead
// of collecting the rows that belong to no chapter.
bool IsNormalStageOf(const Wexlo::StageLevel& s, int chapter) {
    return StageManager::InBlock(s.id, 1) && s.level == static_cast<int>(ChapterType::Normal) && s.is_elite == 0 &&
           s.chapter_id != 0 && s.chapter_id == chapter;
}

// Gives 0 while no role is loaded, which makes a stage with a positive req_lv fail the level test
// in IsStageLevelLocked until then.
int PlayerLevel_StageManager() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.lv : 0;
}

// Gold of a stage card: the base, or the repeat-pass share once won (single precision, truncated).
int ShownGold(int id, bool won) {
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(id);
    if (!level) return 0;
    if (!won) return level->gold_base;
    const float rate = StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate);
    // The cast drops the fraction: a base of 125 at a rate of 0.5 gives 62.5 and shows 62.
    return static_cast<int>(static_cast<float>(level->gold_base) * rate);
}

const char* const kStageIconFolder = "Textures/NewUITextures/StageIcon";

}  // namespace

// --- start-up and loading ---

bool StageManager::Init() {
    // The flag outlives a single Init, so calling Init again resets the data without registering
    // the handlers a second time, which would handle one table event twice.
    if (!_listening) {
        _listening = true;
        EventDispatcher::RegEvent(Constant::tbl_stage_level,
                                  engine::Handler::Of(this, &StageManager::OnStageLevelChange));
        EventDispatcher::RegEvent(Constant::tbl_gve_level,
                                  engine::Handler::Of(this, &StageManager::OnGveStageLevelChange));
        EventDispatcher::RegEvent(Constant::tbl_multiple_level,
                                  engine::Handler::Of(this, &StageManager::OnMultipleStageChange));
    }
    // Init leaves the result maps empty; the InitStageResultData and InitMultipleStageResultData
    // calls fill them, so until those run no win is found here.
    stageResultDict.clear();
    multipleStageDict.clear();
    CurrentRewardStagelevel = nullptr;
    CurrentMultipStagelevel = nullptr;
    InitRewardStage();
    return true;
}

// With nothing kept the id is 0, and an id without a row leaves the pointer null; GetReward treats
// that as a reason to draw.
void StageManager::InitRewardStage() {
    CurrentRewardStagelevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(engine::Settings::GetInt("RewardModelLevel", 0));
}

// Rebuilds the map from scratch, keyed by stage id, so a second row with the same id replaces the
// first. A failed query counts as no rows.
void StageManager::InitStageResultData() {
    stageResultDict.clear();
    for (const auto& row : DataStore::Instance().Query("select * from player_stage_level").value_or(Wexlo::Rows{})) {
        StageResult result = ResultFrom(row);
        stageResultDict[result.srvData.id] = result;
    }
    // Chapter locks read BlackList, so this result reflects only the blacklist rows loaded so far.
    // If InitGveStageResultData runs later, the cached chapter stays as it is until the next
    // check.
    CheckNewChapterUnLocked();
}

// BlackList is an optional: when the query yields nothing it stays unset, and the readers below
// treat that as no blacklist wins.
void StageManager::InitGveStageResultData() {
    BlackList = Wexlo::DAO<T_PlayerGveStage>::GetInfosWithCondition(
        Constant::tbl_gve_level, {std::string("player_id"), kLocalPlayer_StageManager});
}

void StageManager::InitMultipleStageResultData() {
    multipleStageDict.clear();
    auto rows = Wexlo::DAO<T_PlayerMultipleStage>::GetInfosWithCondition(
        Constant::tbl_multiple_level, {std::string("player_id"), kLocalPlayer_StageManager});
    // The map has already been cleared, so a failed query leaves it empty rather than holding the
    // previous rows.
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
    // The count has to be taken before the erase below; afterwards the old record of this stage is
    // gone and a repeated win would look like a new one.
    const int before = GetWinnedStageCount();
    const int id = Wexlo::IntOf(*row, "stage_level_id");
    // Erasing first serves both event types: a delete is finished here, and an update puts the
    // fresh row back under the same id.
    stageResultDict.erase(id);
    if (IsWrite(type)) stageResultDict[id] = ResultFrom(*row);
    // Only a rise in wins triggers the check. Going from 4 to 5 won stages runs it; replaying a
    // stage already won leaves 5 at 5 and skips it.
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
        // With no list loaded there is nothing to remove, and the delete must not create an empty
        // list.
        if (BlackList)
            BlackList->erase(std::remove_if(BlackList->begin(), BlackList->end(),
                                            [id](const T_PlayerGveStage& r) { return r.Stage_id() == id; }),
                             BlackList->end());
        return std::nullopt;
    }
    if (!IsWrite(type)) return std::nullopt;
    T_PlayerGveStage fresh;
    fresh.InitWithAttributes(*row);
    // The first row to arrive when the load gave nothing creates the list, so that the loop and
    // push_back below have one to work on.
    if (!BlackList) BlackList.emplace();
    for (auto& r : *BlackList) {
        if (r.Stage_id() != id) continue;
        r.Count(fresh.Count());  // day and score keep their old values
        return std::nullopt;
    }
    // Reached only when no entry had this stage id, which keeps the handler from adding a second
    // entry for a stage.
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
    // The old record goes before the type is looked at, so a delete is complete here and an update
    // starts from a fresh MultipleStage with no leftover fields.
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
    // Id 0 stands for "no stage required". Lock tests and mode gates pass required ids straight
    // in, so a requirement of 0 counts as met.
    if (stageLevelId == 0) return true;
    auto it = stageResultDict.find(stageLevelId);
    if (it != stageResultDict.end() && it->second.IsStageWin()) return true;
    // A stage missing from the normal results, or present but not won, can still count through its
    // blacklist row.
    return IsBlackStageWin(stageLevelId);
}

// Looks at blacklist rows alone and has no exception for id 0, unlike IsStageLevelWin; chapter
// unlocking relies on this stricter test.
bool StageManager::IsBlackStageWin(int id) const {
    if (!BlackList) return false;
    return std::any_of(BlackList->begin(), BlackList->end(),
                       [id](const T_PlayerGveStage& r) { return r.Stage_id() == id && r.Count() > 0; });
}

int StageManager::GetWinnedStageCount() const {
    return static_cast<int>(std::count_if(stageResultDict.begin(), stageResultDict.end(),
                                          [](const auto& e) { return e.second.IsStageWin(); }));
}

// A result whose stage has no table row has no chapter to compare, so it is left out of the count
// instead of being dereferenced.
int StageManager::GetWinnedStageCountInCurChpter(int CurChapterID) const {
    return static_cast<int>(std::count_if(stageResultDict.begin(), stageResultDict.end(), [CurChapterID](const auto& e) {
        const auto* level = e.second.GetStageLevel();
        return e.second.IsStageWin() && level && level->chapter_id == CurChapterID;
    }));
}

// Returns 0 when nothing is won. The largest id decides, not the latest win, so records from a
// block with higher ids outrank those from a lower one.
int StageManager::GetMaxStageLevelIdWinned() const {
    int best = 0;
    for (const auto& [id, result] : stageResultDict)
        if (result.IsStageWin()) best = std::max(best, id);
    return best;
}

// Same search as GetMaxStageLevelIdWinned, narrowed by the table row to level 1 and non-elite;
// results without a table row are skipped.
int StageManager::GetMaxStageLevelIdWinnedInNormalMode() const {
    int best = 0;
    for (const auto& [id, result] : stageResultDict) {
        const auto* level = result.GetStageLevel();
        if (result.IsStageWin() && level && level->level == 1 && level->is_elite == 0) best = std::max(best, id);
    }
    return best;
}

// An empty optional means that no record exists for the stage, which a caller can tell apart from
// a record whose history is empty.
std::optional<std::vector<int>> StageManager::GetHistoryResultByStageLevelId(int stageLevelId) const {
    auto it = stageResultDict.find(stageLevelId);
    if (it == stageResultDict.end()) return std::nullopt;
    return it->second.GetHistoryResult();
}

// The global game mode, not the id, chooses the store to read, so the same id can give different
// counts in different modes. Modes other than SinglePVE and BlackList give 0.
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

// Three stars for each row of the chapter with level_id 1, so 12 such rows give 36. The figure
// comes from the table and does not depend on what the player has won.
int StageManager::GetMaxStarOfChapter(int chapter) const {
    auto all = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    if (!all) return 0;
    return 3 * static_cast<int>(std::count_if(all->begin(), all->end(), [chapter](const Wexlo::StageLevel* s) {
               return s->chapter_id == chapter && s->level_id == 1;
           }));
}

// --- chapters ---

bool StageManager::IsChapterUnLocked(int chapter) const {
    // Answered before the table is read, so the first chapter stays open even with no records, and
    // the walk in CheckNewChapterUnLocked has a starting point.
    if (chapter == 1) return true;
    if (chapter > MaxChapterNum) return false;
    const auto* first = Wexlo::DAO<Wexlo::StageLevel>::GetById(GetFirstStageLevelIdOfChapter(chapter));
    // A chapter opens through the stage that its own first stage requires, and that win must be in
    // the blacklist rows; a win in the normal results does not open it.
    return first && IsBlackStageWin(first->req_stage_level_id);
}

// Walks up from chapter 1 and stops at the first locked one, so a later chapter cannot count while
// one before it is shut. With chapters 1 to 3 open and 4 locked the cache holds 3, whatever
// chapter 5 says. An empty chapter table leaves the cached number as it was.
void StageManager::CheckNewChapterUnLocked() {
    auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter");
    const int count = chapters ? static_cast<int>(chapters->size()) : 0;
    for (int n = 1; n <= count; ++n) {
        if (!IsChapterUnLocked(n)) break;
        _newestChapterIdUnLocked = n;
    }
    // The flag stays true while the first stage of the newest chapter is unwon, and drops at the
    // first check after that win.
    _isNewChapterUnLocked = !IsStageLevelWin(GetFirstStageLevelIdOfChapter(_newestChapterIdUnLocked));
}

// Refreshes the cache before reading it. The const methods that use _newestChapterIdUnLocked
// cannot do so and take the value of the last check.
int StageManager::GetNewestChapterUnLocked() {
    CheckNewChapterUnLocked();
    return _newestChapterIdUnLocked;
}

const Wexlo::StageLevel* StageManager::GetLastUnLockedStageLevelOfChapter(int chapterId,
                                                                          ChapterType chapterType) const {
    // Chapters past the limit are answered with the last permitted one instead of null.
    chapterId = std::min(chapterId, MaxChapterNum);
    std::vector<const Wexlo::StageLevel*> candidates;
    for (const auto* s : AllStageLevels())
        if (s->chapter_id == chapterId && s->is_elite == 0 && s->level == static_cast<int>(chapterType) &&
            InBlock(s->id, 1))
            candidates.push_back(s);
    // Sorting by stage_no makes "last unlocked" mean the furthest along the map; the table's own
    // row order is not relied on.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Wexlo::StageLevel* a, const Wexlo::StageLevel* b) { return a->stage_no < b->stage_no; });
    if (candidates.empty()) return nullptr;
    // The first stage is offered untested: a chapter always has somewhere to start.
    const Wexlo::StageLevel* answer = candidates.front();
    // Does not stop at the first locked stage: with stages 1 to 5 and only 3 locked, the answer is
    // 5.
    for (size_t i = 1; i < candidates.size(); ++i)
        if (!IsStageLevelLocked(candidates[i]->id)) answer = candidates[i];
    return answer;
}

// Uses the cached newest chapter, so after a blacklist win call CheckNewChapterUnLocked or
// GetNewestChapterUnLocked first to get the new chapter's stage.
const Wexlo::StageLevel* StageManager::GetMaxUnlockStage(GlobalMiscData::GameMode game) const {
    if (game == GlobalMiscData::GameMode::BlackList) return GetLastBlackListStage(_newestChapterIdUnLocked);
    return GetLastUnLockedStageLevelOfChapter(_newestChapterIdUnLocked, ChapterType::Normal);
}

// Only blocks 1 to 3 have a successor here. The next stage is the next row of the same block in
// table order, not id + 1, so gaps in the ids and chapter borders are crossed. The last row of a
// block, and an id not in the table, give null.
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

// Tests run in a fixed order: already played, no requirement, required stage unwon, player level
// too low. lv is filled only in the last case, so a caller seeing true with lv 0 knows that the
// required stage is what is missing. An id without a table row is reported as not locked.
bool StageManager::IsStageLevelLocked(int stageLevelId, int& lv, int& star) const {
    lv = 0;
    star = 0;
    // A stage once played stays open, even if its requirement or the player's level would no
    // longer allow it.
    if (IsStageLevelPlayed(stageLevelId)) return false;
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(stageLevelId);
    if (!level || level->req_stage_level_id == 0) return false;
    if (!IsStageLevelWin(level->req_stage_level_id)) return true;
    if (PlayerLevel_StageManager() < level->req_lv) {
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

// Ids are 100000 + chapter x 100 + stage number, with the stage number wrapped into 1 to k. For
// chapter 2 with 10 stages, lIndex 3 gives 100203, 13 wraps to 100203 as well, and 20 leaves
// remainder 0, which becomes 10 and gives 100210. A chapter without normal stages gives 0, which
// also keeps the modulo from dividing by zero.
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

// The same id is used for both tables; the StageLevel row must exist before the Stage row is
// looked up, otherwise the result is null.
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

// Stores the selection as given when its stage is open, and otherwise the nearest place that is.
// It returns true on both paths, so the result does not tell whether the selection was changed.
bool StageManager::SaveLastStageSelected(const StageSelect& ss) {
    // Fields are brought into range on a copy before the id is built from them; the chapter walk
    // below also relies on cIndex being at least 1.
    StageSelect n = ss;
    if (n.cIndex < 1) n.cIndex = 1;
    if (n.cType == 0) n.cType = 1;
    if (n.lIndex < 1) n.lIndex = 1;
    if (n.lType == -1) n.lType = 0;
    if (!IsStageLevelLocked(GetStageLevelIdWithStageSelect(n))) {
        LocalDataManager::Instance().SaveStageSelected(n);
        return true;
    }
    // Steps down to the nearest open chapter and ends at 1 at the latest. Asking for a stage in
    // chapter 5 when only 1 to 3 are open saves the last unlocked stage of chapter 3.
    int chapter = n.cIndex;
    while (!IsChapterUnLocked(chapter) && chapter > 1) --chapter;
    // Null when that chapter has no stages of this type; the save below then falls back to stage
    // 1, non-elite.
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

// Counts won stages, not wins: a stage beaten four times adds 1. Rows outside block 2 or without a
// table row are ignored.
int StageManager::GetBlackByChaper(int chapter) const {
    if (!BlackList) return 0;
    return static_cast<int>(std::count_if(BlackList->begin(), BlackList->end(), [chapter](const T_PlayerGveStage& r) {
        if (r.Count() == 0 || !InBlock(r.Stage_id(), 2)) return false;
        const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(r.Stage_id());
        return level && level->chapter_id == chapter;
    }));
}

// Gives the stage to play next. Each won stage moves the answer to the one with the following id,
// so with 1 and 2 won out of 5 the answer is 3. With nothing won it is the chapter's first row.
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
        // Stage 5 has no successor inside its chapter, so once won it is offered itself.
        if (s->stage_no == 5) {
            answer = s;
            continue;
        }
        auto next = std::find_if(stages.begin(), stages.end(),
                                 [s](const Wexlo::StageLevel* o) { return o->id == s->id + 1; });
        // A won stage whose following id is not in the chapter sets the answer to null, and it
        // stays null unless a later won row replaces it.
        answer = next == stages.end() ? nullptr : *next;
    }
    return answer;
}

// --- side-mode gates ---

bool StageManager::IsOpenTheMode(GlobalMiscData::GameMode gameMode) const {
    using Mode = GlobalMiscData::GameMode;
    StaticType gate;
    // Two modes share each gate, so changing one static value opens or closes both. Modes not
    // named here have no gate.
    if (gameMode == Mode::RewardMode || gameMode == Mode::MultipleHit)
        gate = StaticType::RewardMode;
    else if (gameMode == Mode::BlackList || gameMode == Mode::FinalMode)
        gate = StaticType::BlackList;
    else
        return true;
    // The static value is a stage id held as a float; six-digit ids fit a float exactly, so the
    // cast loses nothing. A value of 0 leaves the gate open, since IsStageLevelWin accepts 0.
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

// Final mode has no column of its own and follows the mod2 value, so editing mod2 changes both
// cards.
int StageManager::FinalModeShowRward(int chapterID) const {
    return MultipleModeShowRward(chapterID);
}

// --- side-mode picks ---

int StageManager::RandomInt(int a, int b) { return engine::Random::Range(a, b); }

namespace {
// A chapter's content is at hand (chapter 1 ships with the game).
bool ChapterDownloaded(int id) {
    // InitChapterDown names its downloads by the same "chapter" + id pattern. The two have to stay
    // alike, or chapters already on the device would drop out of the draws.
    return id == 1 || FrameWork::HotUpdate::HUtils::IsDownloaded("chapter" + std::to_string(id));
}

const Wexlo::StageLevel* Row_StageManager(int id) {
    return Wexlo::DAO<Wexlo::StageLevel>::GetById(id);
}

// Reads pick->id directly, so callers must have ruled out null before calling.
void Keep(const std::string& key, const Wexlo::StageLevel* pick) {
    engine::Settings::SetInt(key, pick->id);
    engine::Trace::Line("modes", "pick " + key + " -> " + std::to_string(pick->id));
}
}  // namespace

// Draws below the last index (it wins only alone) and redraws up to three times off the kept id.
const Wexlo::StageLevel* StageManager::PickAvoiding(const std::vector<const Wexlo::StageLevel*>& candidates, int keptId) {
    if (candidates.empty()) return nullptr;
    const int n = static_cast<int>(candidates.size());
    const Wexlo::StageLevel* pick = candidates[RandomInt(0, n - 1)];
    // The redraws lower the chance of a repeat but do not exclude it: if the kept stage is the
    // sole candidate, or keeps coming up, it is returned again.
    for (int redraw = 0; redraw < 3 && pick->id == keptId; ++redraw) pick = candidates[RandomInt(0, n - 1)];
    return pick;
}

// --- reward mode ---

std::vector<const Wexlo::StageLevel*> StageManager::GetAllNoLockStage() const {
    std::vector<const Wexlo::StageLevel*> all;
    const auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter");
    if (!chapters) return all;
    const auto stages = AllStageLevels();
    for (const auto* chapter : *chapters) {
        if (chapter->id > MaxChapterNum || !ChapterDownloaded(chapter->id)) continue;
        // Chapter 1's raid stages stand twice: they come up more often.
        for (int times = chapter->id == 1 ? 2 : 1; times > 0; --times)
            for (const auto* s : stages)
                if (InBlock(s->id, 3) && s->chapter_id == chapter->id) all.push_back(s);
    }
    return all;
}

const Wexlo::StageLevel* StageManager::GetReward() {
    // The id is read from Settings again on each call, so the stored value decides and not the
    // pointer left from earlier.
    CurrentRewardStagelevel = Row_StageManager(engine::Settings::GetInt("RewardModelLevel", 0));
    const auto* kept = CurrentRewardStagelevel;
    // A kept stage is reused only while its chapter's content is on the device; otherwise a new
    // one is drawn and overwrites it.
    if (kept && ChapterDownloaded(kept->chapter_id)) return kept;
    return SetRandomReward();
}

const Wexlo::StageLevel* StageManager::SetRandomReward() {
    CheckNewChapterUnLocked();
    const auto* pick = PickAvoiding(GetAllNoLockStage(), engine::Settings::GetInt("RewardModelLevel", 0));
    // With no candidate both the stored id and CurrentRewardStagelevel stay as they were, so
    // callers must handle null.
    if (!pick) return nullptr;
    CurrentRewardStagelevel = pick;
    Keep("RewardModelLevel", pick);
    return pick;
}

// --- multiple hit, final mode, holiday sets ---

// The fallback row is drawn only when no stage of the block is open: r + newest x step + base with r
// from 1 to top - 1, or `last` when that row is missing.
std::vector<const Wexlo::StageLevel*> StageManager::NoLockOfBlock(int block, int Cid, const Fallback& fallback) const {
    std::vector<const Wexlo::StageLevel*> list;
    // A chapter id missing from the table leaves the list empty and leads straight to the
    // fallback.
    if (Wexlo::DAO<Wexlo::Chapter>::GetById(Cid))
        for (const auto* s : AllStageLevels())
            if (InBlock(s->id, block) && s->chapter_id == Cid && !IsStageLevelLocked(s->id)) list.push_back(s);
    if (!list.empty()) return list;
    const auto* row = Row_StageManager(RandomInt(1, fallback.top) + _newestChapterIdUnLocked * fallback.step +
                                       fallback.base);
    if (!row) row = Row_StageManager(fallback.last);
    // The list holds a single row after a fallback, and is empty when neither the drawn row nor
    // the last resort exists, so callers still have to check for empty.
    if (row) list.push_back(row);
    return list;
}

std::vector<const Wexlo::StageLevel*> StageManager::GetAllNoLockMultipKillStage(int Cid) const {
    return NoLockOfBlock(5, Cid, {100, 500000, 9, 300101});
}

std::vector<const Wexlo::StageLevel*> StageManager::GetAllNoLockFinalStage(int Cid) const {
    return NoLockOfBlock(6, Cid, {200, 600000, 9, 600201});
}

std::vector<const Wexlo::StageLevel*> StageManager::GetAllNoLockNationalDayActivitiesStage(int Cid) const {
    return NoLockOfBlock(7, Cid, {100, 700000, 3, 700101});
}

std::vector<const Wexlo::StageLevel*> StageManager::GetAllNoLockDarkAgeStage(int Cid) const {
    return GetAllNoLockNationalDayActivitiesStage(Cid);
}

// The kept pick wins as long as its row exists, and its lock is not tested again. Candidates come
// as a callback so that the list, whose fallback may itself draw at random, is built only when a
// pick is needed and after the chapter check.
const Wexlo::StageLevel* StageManager::ShowPick(const std::string& key, const Wexlo::StageLevel*& current,
                                                bool recompute, const Candidates& candidates) {
    const int kept = engine::Settings::GetInt(key, 0);
    // Written before the test, so when nothing is kept and no candidate turns up, current ends as
    // null and not as the stage of an earlier call.
    current = Row_StageManager(kept);
    if (current) return current;
    // Without the recompute the candidates are built against the cached newest chapter, which may
    // be older.
    if (recompute) CheckNewChapterUnLocked();
    const auto* pick = PickAvoiding(candidates(), kept);
    if (!pick) return nullptr;
    current = pick;
    Keep(key, pick);
    return pick;
}

// Moves on to the candidate after the kept id, or back to the first.
void StageManager::AdvancePick(const std::string& key, const Wexlo::StageLevel*& current, const Candidates& candidates) {
    CheckNewChapterUnLocked();
    const auto list = candidates();
    if (list.empty()) return;
    // Steps through the ids in turn instead of drawing: with candidates 11, 12 and 13, a kept 12
    // moves to 13, and a kept 13 finds no 14 and returns to 11. A gap in the ids also sends it
    // back to the first.
    const int next = engine::Settings::GetInt(key, 0) + 1;
    auto it = std::find_if(list.begin(), list.end(), [next](const auto* s) { return s->id == next; });
    current = it != list.end() ? *it : list.front();
    Keep(key, current);
}

// Each chapter has its own Settings key, so chapters keep separate picks, while
// CurrentMultipStagelevel holds just the one asked for last.
const Wexlo::StageLevel* StageManager::GetMultipStageWinnedStageObj(int chapterID) {
    return ShowPick("MultipStagelevel" + std::to_string(chapterID), CurrentMultipStagelevel, true,
                    [this, chapterID] { return GetAllNoLockMultipKillStage(chapterID); });
}

const Wexlo::StageLevel* StageManager::GetFinalStageWinnedStageObj(int chapterID) {
    return ShowPick("FinalStagelevel" + std::to_string(chapterID), CurrentFinalStagelevel, true,
                    [this, chapterID] { return GetAllNoLockFinalStage(chapterID); });
}

// Has its own Settings key but shares CurrentMultipStagelevel with the multiple-hit and DarkAge
// picks, so that field shows whichever of the three was asked for or advanced last.
const Wexlo::StageLevel* StageManager::GetZombiWinnedStageObj(int chapterID) {
    return ShowPick("GetZombiWinnedStageObj" + std::to_string(chapterID), CurrentMultipStagelevel, false,
                    [this, chapterID] { return GetAllNoLockNationalDayActivitiesStage(chapterID); });
}

const Wexlo::StageLevel* StageManager::GetDarkAgeStageObj(int chapterID) {
    return ShowPick("GetDarkAgeStageObj" + std::to_string(chapterID), CurrentMultipStagelevel, true,
                    [this, chapterID] { return GetAllNoLockDarkAgeStage(chapterID); });
}

// Despite the name this steps to the next candidate. Its key must match the one in
// GetMultipStageWinnedStageObj, or the step would not show there; the same holds for the other
// three pairs.
void StageManager::SetRandomMultipStagelevel(int chapterID) {
    AdvancePick("MultipStagelevel" + std::to_string(chapterID), CurrentMultipStagelevel,
                [this, chapterID] { return GetAllNoLockMultipKillStage(chapterID); });
}

void StageManager::SetRandomFinalStagelevel(int chapterID) {
    AdvancePick("FinalStagelevel" + std::to_string(chapterID), CurrentFinalStagelevel,
                [this, chapterID] { return GetAllNoLockFinalStage(chapterID); });
}

void StageManager::SetRandomZombiStagelevel(int chapterID) {
    AdvancePick("GetZombiWinnedStageObj" + std::to_string(chapterID), CurrentMultipStagelevel,
                [this, chapterID] { return GetAllNoLockNationalDayActivitiesStage(chapterID); });
}

// The candidates are the same as for the Zombi pick, but the separate key lets the two advance
// independently.
void StageManager::SetRandomDarkAgeStagelevel(int chapterID) {
    AdvancePick("GetDarkAgeStageObj" + std::to_string(chapterID), CurrentMultipStagelevel,
                [this, chapterID] { return GetAllNoLockDarkAgeStage(chapterID); });
}

// --- target range ---

const Wexlo::StageLevel* StageManager::GetAllTargetRangeListNum(int /*chaper*/) const {
    std::vector<const Wexlo::StageLevel*> rows;
    for (const auto* s : AllStageLevels())
        if (InBlock(s->id, 4)) rows.push_back(s);
    if (rows.empty()) return nullptr;
    return rows[RandomInt(0, static_cast<int>(rows.size()) - 1)];
}

void StageManager::SetTargetRangeTime() {
    TimeManager::Instance().SetTimeUpdate(Constant::DailyTaskModTimeID, TargetRangeSeconds);
}

std::shared_ptr<UpdateTime> StageManager::GetTargetRangeTime() const {
    return TimeManager::Instance().GetUpdateTime(Constant::DailyTaskModTimeID);
}

TimeState StageManager::GetTargetRangeTimeState() const {
    const auto time = GetTargetRangeTime();
    // No timer entry counts as Complete, so callers see a finished wait and not an unknown state
    // before SetTargetRangeTime has first been called.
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
        // Existing items are left alone, so a repeated call keeps their downloaders and registered
        // callbacks and only adds chapters that are new.
        if (ChapterItemDic.count(row->id)) continue;
        auto item = std::make_shared<ChapterItem>();
        item->ChapterID = row->id;
        item->chapter = row;
        item->InitDownLoad("chapter" + std::to_string(row->id));
        ChapterItemDic[row->id] = item;
    }
}

// An id with no item clears the current chapter, and the registration calls below then do nothing.
void StageManager::ChangeCurrentChapter(int ChapterID) {
    _currentChapter = GetChapter(ChapterID);
    // Sent after _currentChapter is set, so listeners that ask for the current chapter while
    // refreshing see the new one.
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
        // cb_fail reports only that the chapter has no item. An item without a downloader returns
        // null below with neither callback called.
        if (cb_fail) cb_fail();
        return nullptr;
    }
    if (!item->downloader) return nullptr;
    auto& mgr = FrameWork::HotUpdate::DownloadMgr::Instance();
    const std::string& name = item->downloader->AssetName();
    // A download already running or waiting is handed back without being queued twice, and cb_suc
    // is not called for it.
    if (mgr.IsDownloadingAsset(name) || mgr.IsWillDownloadAsset(name)) return item->downloader;
    mgr.DownloadQueue.push_back(item->downloader);
    // Called as soon as the downloader is queued, not when the download has finished; use
    // RegistrationDownLoadComplete to learn of the end.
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

// Needs the item from InitChapterDown, and gives false without it. Unlike ChapterDownloaded it
// makes no exception for chapter 1.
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

// The registration calls go to the chapter that is current at that moment and are dropped silently
// when there is none, so call ChangeCurrentChapter first.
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
// Also acts on the current chapter, so callbacks must be removed before ChangeCurrentChapter;
// afterwards the request reaches the new chapter and the old one keeps the callback.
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
    std::vector<const Wexlo::StageLevel*> candidates;
    for (const auto* s : AllStageLevels()) {
        if (!InBlock(s->id, 8)) continue;
        CheckNewChapterUnLocked();
        // Leaves out chapters beyond the newest open one: with chapter 3 newest the limit is
        // 800400, so 800305 stays and 800401 goes.
        if (s->id >= _newestChapterIdUnLocked * 100 + 800100) continue;
        // Single precision, as the ids were always read: 800000 + 100 c + n gives c.
        const int chapter = static_cast<int>((static_cast<float>(s->id) / 1000.0f - 800.0f) * 10.0f);
        if (ChapterDownloaded(chapter)) candidates.push_back(s);
    }
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive, so passing the full size lets the last candidate be drawn too,
    // unlike in PickAvoiding.
    const auto* pick = candidates[RandomInt(0, static_cast<int>(candidates.size()))];
    if (pick->id != kept) engine::Settings::SetInt("CurStageLevel", pick->id);
    engine::Trace::Line("modes", "contract stage " + std::to_string(pick->id));
    return pick;
}

// Draws a band first, then fills the order from it. Slot 0 is the weapon type, slot 1 the fire
// value, slot 3 the band, slot 4 a number from 1 to 21 and slot 5 the band's award from the newest
// chapter.
StageManager::ContractOrder StageManager::GetRewardModWeaponType() {
    auto value = [](int id) {
        const auto* row = Wexlo::DAO<Wexlo::StaticValue>::GetById(id);
        return row ? row->value : 0.0f;
    };
    auto newestFire = [this] {
        CheckNewChapterUnLocked();
        // The first normal stage of the newest chapter: chapter 3 gives 100301. Without that row
        // the fire value is 0.
        const auto* first = Row_StageManager(_newestChapterIdUnLocked * 100 + 100001);
        return first ? static_cast<int>(first->fire) : 0;
    };
    const auto gold = StoreManager::GetCurrentChapterGoldWeapon();
    const auto diamond = StoreManager::GetCurrentChapterDiamondWeapon();
    const Wexlo::WeaponInfo* g = gold ? gold->weaponInfo : nullptr;
    const Wexlo::WeaponInfo* d = diamond ? diamond->weaponInfo : nullptr;
    // A whole number from 1 to 100, since the upper bound is exclusive.
    const float r = static_cast<float>(RandomInt(1, 101));
    int band = 5;
    // Takes the first of static rows 32 to 35 whose percentage is at or below r, else band 5. With
    // values 0.9, 0.7, 0.5 and 0.2, a draw of 60 fails 90 and 70 and passes 50, giving band 3.
    // Order matters, as lower thresholds later in the list would also match. A missing row reads
    // as 0 and takes every draw that reaches it.
    for (int b = 1; b <= 4; ++b)
        if (100 * value(31 + b) <= r) {
            band = b;
            break;
        }
    // Without the newest chapter's shop weapon a band needs, the order is band 1's, award included.
    if ((band == 2 && !g) || (band == 4 && !g) || (band == 5 && !d)) band = 1;
    ContractOrder order{};
    switch (band) {
        case 1: order[0] = 0, order[1] = newestFire(); break;
        // The + 1 makes firemax itself reachable. g cannot be null here, because band 2 without a
        // gold weapon was turned into band 1 above.
        case 2: order[0] = 2, order[1] = RandomInt(g->fire, g->firemax + 1); break;
        case 3: {
            static constexpr int kTypes[] = {1, 5, 6};
            order[0] = kTypes[RandomInt(0, 3)];
            order[1] = newestFire();
            break;
        }
        case 4: {
            static constexpr int kTypes[] = {1, 5, 6, 2};
            order[0] = kTypes[RandomInt(0, 4)];
            order[1] = g->firemax;
            break;
        }
        default: order[0] = 2, order[1] = d->firemax; break;
    }
    order[3] = band;
    order[2] = RandomInt(1, 5);
    order[4] = RandomInt(1, 22);
    CheckNewChapterUnLocked();
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(_newestChapterIdUnLocked);
    const int awards[] = {chapter ? chapter->gve_1 : 0, chapter ? chapter->gve_2 : 0, chapter ? chapter->gve_3 : 0,
                          chapter ? chapter->gve_4 : 0, chapter ? chapter->gve_5 : 0};
    // Bands run from 1 to 5 and the array from 0, hence the - 1. Without a chapter row the award
    // is 0.
    order[5] = awards[band - 1];
    engine::Trace::Line("modes", "contract order band " + std::to_string(band));
    return order;
}

// Accepts comma-separated whole numbers, one per slot, and rejects the text as a whole if a field
// is empty, out of int range or holds other characters, spaces included. "1,2,,4" fails at its
// third field. Whatever follows a comma after the last slot is not read.
std::optional<StageManager::ContractOrder> StageManager::ParseContract(const std::string& text) {
    ContractOrder items{};
    size_t at = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t comma = text.find(',', at);
        const size_t stop = comma == std::string::npos ? text.size() : comma;
        const char* first = text.data() + at;
        const char* last = text.data() + stop;
        auto [ptr, ec] = std::from_chars(first, last, items[i]);
        // ptr != last is what refuses fields such as "12a", where from_chars would stop after the
        // digits and still report success.
        if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
        if (comma == std::string::npos) {
            if (i + 1 < items.size()) return std::nullopt;  // short
            break;
        }
        at = comma + 1;
    }
    return items;
}

// The page the player came in by decides which of two saved orders is read, so the two entrances
// keep separate contracts. Text that does not parse gives an empty optional.
std::optional<StageManager::ContractOrder> StageManager::SavedContract() {
    const bool survival = Instance().GVEEntranceName == "SurvivalModePage";
    return ParseContract(engine::Settings::GetString(survival ? "SurvivalModePageCurGVELevelData" : "CurGVELevelData"));
}

// Yields 1 to 21, the exclusive bound being 22, which is exactly the range ReturnPartName has
// names for.
int StageManager::RandomContractModAIPartType() {
    return engine::Random::Range(1, 22);
}

std::string StageManager::ReturnPartName(int type) {
    // Numbers outside the range give an empty name without asking the localization table for a
    // key.
    if (type < 1 || type > 21) return "";
    const std::string key = "aims" + std::to_string(type);  // "aims1" ... "aims21"
    return Wexlo::Localization::GetText(key);
}
