/*
 * Keeps the current stage id with its rows and derives names and asset paths from them.
 * SetSubLevelId has to run first: the digit getters read the id alone, while the asset paths need
 * the loaded StageLevel row.
 */
#include "battle/stage/SectionManager.h"

#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "engine/core/Format.h"

FrameWork::LoadToken SectionManager::Init() {
    return FrameWork::CompletedToken();
}

bool SectionManager::SetSubLevelId(int levelId) {
    subLevelId = levelId;
    stage = StageManager::Instance().GetStageWithStageLevelId(levelId);
    stageLevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(levelId);
    if (!stageLevel) return false;
    bunkerConfig = Wexlo::DAO<Wexlo::BunkerConfig>::GetById(stageLevel->lv_bunker);
    return true;
}

StageSelect SectionManager::GetStageSelect() const {
    return StageSelect(CurChapterId(), CurChapterType(), CurLevelIndex(), CurLevelType());
}

// Id 1021 has chapter 10, stage index 2 and type 1, which gives "Level1002e".
std::string SectionManager::LeveFolderlName() const {
    return "Level" + engine::Format::Padded(CurChapterId(), 2) + engine::Format::Padded(CurLevelIndex(), 2) +
           (IsElite() ? "e" : "");
}

std::string SectionManager::StageAsset(const std::string& name) const {
    // After a failed SetSubLevelId the row is null, so the paths turn empty although the id is
    // set.
    return stageLevel ? "ABPath/Stage/" + std::to_string(stageLevel->id) + "/" + name : "";
}

std::string SectionManager::LevelConfigPath() const {
    return StageAsset("LevelConfig");
}

std::string SectionManager::AnimatorConfigPath() const {
    return StageAsset("AnimatorManager");
}

std::string SectionManager::BunkerPath() const {
    return StageAsset("Bunkers");
}
