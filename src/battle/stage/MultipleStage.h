/*
 * Holds a copy of the row beside its counters and points at two stage records it does not own;
 * before Init those pointers are null and Chapter() gives 0.
 */
#pragma once
// The player's record of one multiple-hit stage, from its "player_multiple_stage" row.
#include "data/records/StageRecords.h"
#include "data/rows/ProgressRows.h"

class MultipleStage {
public:
    void Init(const T_PlayerMultipleStage& row);
    bool IsWinned() const { return win > 0; }
    int Chapter() const { return MultipleStageLevel ? MultipleStageLevel->chapter_id : 0; }

    int stage_level_id = 0;
    int count = 0;
    int win = 0;
    int lose = 0;
    T_PlayerMultipleStage TPlayerMultipleStageList;
    const Wexlo::StageLevel* MultipleStageLevel = nullptr;
    const Wexlo::Stage* _MultipleStage = nullptr;
};
