#include "battle/stage/StageManager.h"

#include "data/DAO.h"

bool StageManager::Init() {
    // placeholder: the table-event subscriptions, the stage-result caches and the reward stages
    // come with stage play.
    return true;
}

const Wexlo::StageLevel* StageManager::GetLastUnLockedStageLevelOfChapter(int /*chapterId*/,
                                                                          ChapterType /*chapterType*/) const {
    // placeholder: the unlock rules come with stage play; no stage level is known yet.
    return nullptr;
}

const Wexlo::Stage* StageManager::GetStageWithStageLevelId(int stageLevelId) const {
    if (!Wexlo::DAO<Wexlo::StageLevel>::GetById(stageLevelId)) return nullptr;
    return Wexlo::DAO<Wexlo::Stage>::GetById(stageLevelId);
}
