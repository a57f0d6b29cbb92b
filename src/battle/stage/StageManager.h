#pragma once
// The player's campaign progress on the lobby side: the won stages of the three progress tables,
// kept current from their table events, and the chapters they open.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/ChapterItem.h"
#include "battle/stage/MultipleStage.h"
#include "battle/stage/StageResult.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/records/StageRecords.h"
#include "data/rows/ProgressRows.h"

enum class ChapterType { None = 0, Normal = 1, Difficult = 2, NightMare = 3 };

class StageManager : public FrameWork::Singleton<StageManager> {
public:
    // --- start-up ---
    // Listens to the three progress tables, creates the maps, picks the saved reward stage; true.
    bool Init();
    // The reward stage saved under "RewardModelLevel", or none.
    void InitRewardStage();

    // --- after sign-in (called by UserDataManager) ---
    // Every row of "player_stage_level", then the newest chapter.
    void InitStageResultData();
    // The player's "player_gve_stage" rows (none when there are none).
    void InitGveStageResultData();
    void InitMultipleStageResultData();
    // placeholder: the chapter downloads come with the mission map.
    void InitChapterDown() {}
    void Clear() { stageResultDict.clear(); }

    // --- stage ids ---
    // Chapter c's first main stage: c x 100 + 100001.
    static int GetFirstStageLevelIdOfChapter(int chapterId) { return chapterId * 100 + 100001; }
    // The id lies in block B (B x 100000 up to, not including, (B + 1) x 100000).
    static bool InBlock(int stageLevelId, int block) {
        return static_cast<unsigned>(stageLevelId - block * 100000) < 100000u;
    }
    static bool IsMultipleMode(const Wexlo::StageLevel& stageLevel) { return InBlock(stageLevel.id, 5); }
    // placeholder: the stage selection comes with the mission map; stage n of chapter c.
    static int GetStageLevelIdWithStageSelect(int chapter, int level) { return 100000 + 100 * chapter + level; }

    // --- stage results ---
    // Won as a main stage or as a blacklist stage; id 0 counts as won.
    bool IsStageLevelWin(int stageLevelId) const;
    bool IsBlackStageWin(int id) const;
    bool IsStageLevelPlayed(int stageLevelId) const { return stageResultDict.count(stageLevelId) > 0; }
    int GetWinnedStageCount() const;
    int GetWinnedStageCountInCurChpter(int CurChapterID) const;
    int GetMaxStageLevelIdWinned() const;
    int GetMaxStageLevelIdWinnedInNormalMode() const;
    std::optional<std::vector<int>> GetHistoryResultByStageLevelId(int stageLevelId) const;
    // The win count of the current game mode's record of the stage (main or blacklist); else 0.
    int GetWinCountByStageID(int StageID) const;
    int GetMaxStarOfChapter(int chapter) const;

    // --- chapters ---
    bool IsChapterUnLocked(int chapter) const;
    // Walks the chapters from 1 while they are open; the last open one is the newest.
    void CheckNewChapterUnLocked();
    bool CheckNewChapterUnLocked(int chaper) const { return IsChapterUnLocked(chaper); }
    int GetNewestChapterUnLocked();
    bool IsNewChapterUnLocked() const { return _isNewChapterUnLocked; }
    // The chapter the mission map shows; null before one is chosen.
    std::shared_ptr<ChapterItem> CurrentChapter() const { return _currentChapter; }
    // The last unlocked stage level of the chapter among those of that chapter type, or null.
    const Wexlo::StageLevel* GetLastUnLockedStageLevelOfChapter(int chapterId, ChapterType chapterType) const;

    // --- stages ---
    // The "Stage" row with the stage level's id; null when there is no "StageLevel" row.
    const Wexlo::Stage* GetStageWithStageLevelId(int stageLevelId) const;

    // --- state ---
    std::map<int, StageResult> stageResultDict;
    std::map<int, MultipleStage> multipleStageDict;
    std::optional<std::vector<T_PlayerGveStage>> BlackList = std::vector<T_PlayerGveStage>{};
    const Wexlo::StageLevel* CurrentRewardStagelevel = nullptr;
    const Wexlo::StageLevel* CurrentMultipStagelevel = nullptr;
    bool _isNewChapterUnLocked = false;
    int _newestChapterIdUnLocked = 1;
    int MaxChapterNum = 8;  // chapters of the game

private:
    MaybeOptions OnStageLevelChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnGveStageLevelChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnMultipleStageChange(bool hasCallBack, const MaybeOptions& options);

    std::shared_ptr<ChapterItem> _currentChapter;
    bool _listening = false;
};
