#pragma once
// Stage progress, chapters and unlock rules. Only what the app frame calls exists so far.
#include <memory>

#include "battle/stage/ChapterItem.h"
#include "core/Singleton.h"
#include "data/records/StageRecords.h"

enum class ChapterType { Normal = 1 };

class StageManager : public FrameWork::Singleton<StageManager> {
public:
    // --- start-up ---
    bool Init();

    // --- after sign-in (called by UserDataManager) ---
    // placeholder: the stage results, the blacklist results and the chapter downloads come with
    // stage play.
    void InitStageResultData() {}
    void InitGveStageResultData() {}
    void InitChapterDown() {}

    // --- chapters ---
    // The chapter the mission map shows; null before one is chosen.
    std::shared_ptr<ChapterItem> CurrentChapter() const { return _currentChapter; }
    // The last unlocked stage level of the chapter among those of that chapter type, or null.
    const Wexlo::StageLevel* GetLastUnLockedStageLevelOfChapter(int chapterId, ChapterType chapterType) const;
    // The newest chapter the player has opened.
    // placeholder: the chapter unlock rules come with stage progress; until then chapter 1.
    int GetNewestChapterUnLocked() const { return 1; }

    // --- stages ---
    // The "Stage" row with the stage level's id; null when there is no "StageLevel" row.
    const Wexlo::Stage* GetStageWithStageLevelId(int stageLevelId) const;

    // --- stage results ---
    // The stage level has been won.
    // placeholder: the stage results come with stage play; until then no level counts as won.
    bool IsStageLevelWin(int /*stageLevelId*/) const { return false; }

    int MaxChapterNum = 8;  // chapters of the game

private:
    std::shared_ptr<ChapterItem> _currentChapter;
};
