#pragma once
// The stage being played or about to be played: set by the lobby before a battle scene loads,
// read by the battle, and kept across scene changes so the lobby still knows the last stage.
#include <string>

#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"
#include "data/records/StageRecords.h"
#include "data/records/StageSelect.h"

class SectionManager : public FrameWork::Singleton<SectionManager> {
public:
    // --- start-up ---
    // A completed token; nothing to set up.
    FrameWork::LoadToken Init();

    // --- the current stage ---
    // Makes the id current and loads its rows; false when it has no "StageLevel" row (the id is
    // kept, the cover configuration of the previous stage stays).
    bool SetSubLevelId(int levelId);
    StageSelect GetStageSelect() const;

    // --- read from the id's digits ---
    int CurLevelId() const { return subLevelId; }
    int CurChapterId() const { return (subLevelId % 10000) / 100; }
    int CurChapterType() const { return (subLevelId % 10000) / 1000; }
    int CurLevelIndex() const { return (subLevelId % 1000) / 10; }
    int CurLevelType() const { return subLevelId % 10; }
    bool IsElite() const { return CurLevelType() == 1; }
    // "Level" + chapter (2 digits) + stage index (2 digits), "e" for an elite stage.
    std::string LeveFolderlName() const;

    // --- the loaded rows ---
    const Wexlo::Stage* CurStage() const { return stage; }
    int PlayerBunkerHp() const { return bunkerConfig ? bunkerConfig->iPlayerBunkerHP : 0; }
    int EnemyBunkerHp() const { return bunkerConfig ? bunkerConfig->iEnemyBunkerHP : 0; }
    int BarrelHp() const { return bunkerConfig ? bunkerConfig->iBarrelHP : 0; }
    int BarrelDamage() const { return bunkerConfig ? bunkerConfig->iBarrelDemage : 0; }

    // --- the stage's assets under "ABPath/Stage/<stage level id>/" (empty without a row) ---
    std::string LevelConfigPath() const;
    std::string AnimatorConfigPath() const;
    std::string BunkerPath() const;

    bool IsZombieLevel() const { return false; }
    bool IsInVehicleLevel() const { return false; }

    int subLevelId = 0;                                 // 0 before any stage was set
    const Wexlo::StageLevel* stageLevel = nullptr;      // the row of subLevelId
    const Wexlo::Stage* stage = nullptr;                // the display row of the same id
    const Wexlo::BunkerConfig* bunkerConfig = nullptr;  // the row stageLevel->lv_bunker

private:
    std::string StageAsset(const std::string& name) const;
};
