#pragma once
// The player's campaign progress on the lobby side: the won stages of the three progress tables,
// kept current from their table events, and the chapters they open.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/ChapterItem.h"
#include "battle/stage/MultipleStage.h"
#include "battle/stage/StageResult.h"
#include "core/Constant.h"
#include "core/Options.h"
#include "common/GlobalMiscData.h"
#include "common/UpdateTime.h"
#include "core/Singleton.h"
#include "data/records/StageRecords.h"
#include "data/records/StageSelect.h"
#include "engine/assets/Assets.h"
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
    // One download handle per "Chapter" row, in table order; a known chapter keeps its handle.
    void InitChapterDown();
    void Clear() { stageResultDict.clear(); }

    // --- stage ids ---
    // Chapter c's first main stage: c x 100 + 100001.
    static int GetFirstStageLevelIdOfChapter(int chapterId) { return chapterId * 100 + 100001; }
    // The id lies in block B (B x 100000 up to, not including, (B + 1) x 100000).
    static bool InBlock(int stageLevelId, int block) {
        return static_cast<unsigned>(stageLevelId - block * 100000) < 100000u;
    }
    static bool IsMultipleMode(const Wexlo::StageLevel& stageLevel) { return InBlock(stageLevel.id, 5); }
    // The stage after `id` among the rows of its block (1, 2 or 3) in table order; none for the
    // block's last row, an unknown id or another block.
    const Wexlo::StageLevel* NextLevelID(int id) const;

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
    // The stage to offer in a chapter: the last open one of that tier in stage order, else the
    // first; null when the chapter has none.
    const Wexlo::StageLevel* GetLastUnLockedStageLevelOfChapter(int chapterId, ChapterType chapterType) const;
    // The newest chapter's blacklist stage for BlackList, its last open normal stage otherwise.
    const Wexlo::StageLevel* GetMaxUnlockStage(GlobalMiscData::GameMode game) const;

    // --- stage locks ---
    // Open when played, unknown or without a requirement; locked while the required stage is not
    // won or the player's level is below req_lv.
    bool IsStageLevelLocked(int stageLevelId) const;
    // The same; `lv` gets req_lv when the level is the only obstacle, `star` stays 0.
    bool IsStageLevelLocked(int stageLevelId, int& lv, int& star) const;

    // --- chapter contents and the map's selection ---
    // Block-1 rows of the chapter with level 1 and is_elite 0.
    int GetMaxStageNumOfChapter(int chapter) const;
    int GetMaxRewardStageNumOfChapter() const;
    // 100000 + chapter x 100 + the level index wrapped into 1..k (k normal stages); 0 when k is 0.
    int GetStageLevelIdWithStageSelect(const StageSelect& ss) const;
    const Wexlo::StageLevel* GetStageLevelWithStageSelect(const StageSelect& ss) const;
    // The "Stage" row with the stage level's id; null when there is no "StageLevel" row.
    const Wexlo::Stage* GetStageWithStageLevelId(int stageLevelId) const;
    StageSelect GetLastStageSelected() const;
    StageSelect GetLastStageSelectedWithEnterMode() const;
    // Saves the choice, moved back to an open stage when it names a locked one; true.
    bool SaveLastStageSelected(const StageSelect& ss);

    // --- blacklist progression (five stages a chapter) ---
    std::vector<const Wexlo::StageLevel*> GetAllBlackListNum(int chaper) const;
    // Won blacklist stages of the chapter.
    int GetBlackByChaper(int chapter) const;
    // The stage after the highest won one, the fifth once it is won, else the first; null without any.
    const Wexlo::StageLevel* GetLastBlackListStage(int chaper) const;

    // --- side-mode gates ---
    bool IsOpenTheMode(GlobalMiscData::GameMode gameMode) const;
    bool IsShowMultipleMode(int id) const;
    bool IsShowUltimateRewardMode(int id) const;

    // --- gold shown on stage and mode cards ---
    int StageShowReward(int id) const;
    int BlackStageShowReward(int id) const;
    int RewardModeShowRward(int chapterID) const;
    int MultipleModeShowRward(int chapterID) const;
    int FinalModeShowRward(int chapterID) const;

    // --- side-mode picks (raid, multi-kill, final mode, holiday sets, target range) ---
    // The engine's draw: a to b - 1, or a when b is not above a.
    static int RandomInt(int a, int b);
    // Every downloaded chapter's raid stages (chapter 1's twice); locks play no part.
    std::vector<const Wexlo::StageLevel*> GetAllNoLockStage() const;
    // The row kept under "RewardModelLevel" while its chapter is downloaded, else SetRandomReward.
    const Wexlo::StageLevel* GetReward();
    const Wexlo::StageLevel* SetRandomReward();
    // The chapter's open stages of the mode, else its single fallback row (none when missing too).
    std::vector<const Wexlo::StageLevel*> GetAllNoLockMultipKillStage(int Cid) const;
    std::vector<const Wexlo::StageLevel*> GetAllNoLockFinalStage(int Cid) const;
    std::vector<const Wexlo::StageLevel*> GetAllNoLockNationalDayActivitiesStage(int Cid) const;
    std::vector<const Wexlo::StageLevel*> GetAllNoLockDarkAgeStage(int Cid) const;
    // The row kept under the mode's key + chapter id, else a new pick off the kept id (kept).
    const Wexlo::StageLevel* GetMultipStageWinnedStageObj(int chapterID);
    const Wexlo::StageLevel* GetFinalStageWinnedStageObj(int chapterID);
    const Wexlo::StageLevel* GetZombiWinnedStageObj(int chapterID);
    const Wexlo::StageLevel* GetDarkAgeStageObj(int chapterID);
    // After a won battle: the candidate of kept id + 1, else the first; nothing without candidates.
    void SetRandomMultipStagelevel(int chapterID);
    void SetRandomFinalStagelevel(int chapterID);
    void SetRandomZombiStagelevel(int chapterID);
    void SetRandomDarkAgeStagelevel(int chapterID);
    // A block-4 row below the last (the last only when alone); the chapter plays no part.
    const Wexlo::StageLevel* GetAllTargetRangeListNum(int chaper) const;
    // The target range's day: countdown 601 over 86 400 s; a running one is left alone.
    void SetTargetRangeTime();
    std::shared_ptr<UpdateTime> GetTargetRangeTime() const;
    // Its state; Complete when there is none.
    TimeState GetTargetRangeTimeState() const;
    static constexpr int TargetRangeSeconds = 86400;

    // --- stage icons ---
    std::shared_ptr<engine::Sprite> GetStageMapWithIconName(const std::string& iconName) const;
    std::shared_ptr<engine::Sprite> GetStageMapWithIconNameAtWexlo(const std::string& iconName) const;

    // --- the current chapter and chapter downloads ---
    // The chapter becomes current (none when unknown); the map's panels refresh.
    void ChangeCurrentChapter(int ChapterID);
    // Closes the side-mode panels and opens the main mission panel.
    void MainStageEvent();
    void StartChapterForID(const std::function<void()>& callback);
    // The chapter's downloader, queued unless running or queued already; null without a handle
    // (then `cb_fail`) or a downloader.
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> StartChapterForID(int id, const std::function<void()>& cb_suc,
                                                                             const std::function<void()>& cb_fail);
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> GetChapterDownLoad() const;
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> GetChapterDownLoad(int id) const;
    std::shared_ptr<ChapterItem> GetChapter(int id) const;
    bool GetIsChapterDownloaded(int id) const;
    // Any chapter from 2 to MaxChapterNum - 1 is downloaded.
    bool ReturnChapterIsDownload() const;
    // Listeners passed to the current chapter; nothing without one.
    void RegistrationDownLoad(const ChapterItem::Callback& callback);
    void RegistrationDownLoadComplete(const ChapterItem::Callback& callback);
    void RegistrationDownLoadFaill(const ChapterItem::Callback& callback);
    void RegistrationDownLoadNormal(const ChapterItem::Callback& callback);
    void UnRegistrationDownLoad(const ChapterItem::Callback& callback);
    void UnRegistrationDownLoadComplete(const ChapterItem::Callback& callback);
    void UnRegistrationDownLoadFaill(const ChapterItem::Callback& callback);
    void UnRegistrationDownLoadNormal(const ChapterItem::Callback& callback);

    // --- state ---
    std::map<int, StageResult> stageResultDict;
    std::map<int, MultipleStage> multipleStageDict;
    std::optional<std::vector<T_PlayerGveStage>> BlackList = std::vector<T_PlayerGveStage>{};
    std::map<int, std::shared_ptr<ChapterItem>> ChapterItemDic;  // chapter id -> download handle
    const Wexlo::StageLevel* CurrentRewardStagelevel = nullptr;
    const Wexlo::StageLevel* CurrentMultipStagelevel = nullptr;
    const Wexlo::StageLevel* CurrentFinalStagelevel = nullptr;
    bool _isNewChapterUnLocked = false;
    int _newestChapterIdUnLocked = 1;
    int MaxChapterNum = Constant::ChapterCount;  // chapters of the game
    // The state of the contract offer.
    enum class ContractModState { NotReceive = 0, Receive = 1, WaitingReceive = 2, Enter = 3 };
    std::string GVEEntranceName;  // the page a contract was entered from; empty at first
    ContractModState _curContractModState = ContractModState::NotReceive;
    ContractModState CurContractModState() const { return _curContractModState; }
    void CurContractModState(ContractModState state) { _curContractModState = state; }

    // --- contract orders ---
    // Weapon type, firepower, kill kind, band, target part, award.
    using ContractOrder = std::array<int, 6>;
    // A block-8 stage of an open, downloaded chapter below the newest, kept under "CurStageLevel".
    const Wexlo::StageLevel* GetRewardModStageLevel();
    // Drawn within the bands of static values 32 to 35.
    ContractOrder GetRewardModWeaponType();
    // Six integers joined with ","; none for a short or non-numeric text.
    static std::optional<ContractOrder> ParseContract(const std::string& text);
    // The accepted contract, stored under the key of the entrance in use; read anew at each use.
    static std::optional<ContractOrder> SavedContract();
    // A target part from 1 to 21.
    static int RandomContractModAIPartType();
    // "aims" + type for 1 to 21, localized; empty otherwise.
    static std::string ReturnPartName(int type);

private:
    MaybeOptions OnStageLevelChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnGveStageLevelChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnMultipleStageChange(bool hasCallBack, const MaybeOptions& options);

    using Candidates = std::function<std::vector<const Wexlo::StageLevel*>()>;
    static const Wexlo::StageLevel* PickAvoiding(const std::vector<const Wexlo::StageLevel*>& candidates, int keptId);
    struct Fallback {
        int step, base, top, last;
    };
    std::vector<const Wexlo::StageLevel*> NoLockOfBlock(int block, int Cid, const Fallback& fallback) const;
    const Wexlo::StageLevel* ShowPick(const std::string& key, const Wexlo::StageLevel*& current, bool recompute,
                                      const Candidates& candidates);
    void AdvancePick(const std::string& key, const Wexlo::StageLevel*& current, const Candidates& candidates);

    std::shared_ptr<ChapterItem> _currentChapter;
    bool _listening = false;
};
