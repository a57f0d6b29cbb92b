/*
 * Copies one progress row and looks up both stage records by the same id; a repeated Init
 * overwrites every field.
 */
#include "battle/stage/MultipleStage.h"

#include "data/DAO.h"

void MultipleStage::Init(const T_PlayerMultipleStage& row) {
    TPlayerMultipleStageList = row;
    stage_level_id = row.Stage_Level_ID();
    count = row.Count();
    win = row.Win();
    lose = row.Lose();
    MultipleStageLevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(stage_level_id);
    _MultipleStage = Wexlo::DAO<Wexlo::Stage>::GetById(stage_level_id);
}
