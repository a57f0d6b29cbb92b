#pragma once
// The player's progress on one main or blacklist stage, from its "player_stage_level" row.
#include <vector>

#include "data/records/StageRecords.h"
#include "services/srvdata/StageResultSrvData.h"

class StageResult {
public:
    void Init(const StageResultSrvData& srvData);
    const std::vector<int>& GetHistoryResult() const { return _historyResult; }
    int GetStageLeveId() const { return srvData.id; }
    // 0 without a configuration row.
    int GetStageChapter() const { return stagelevel ? stagelevel->chapter_id : 0; }
    bool IsStageWin() const { return srvData.status == 1; }
    const Wexlo::StageLevel* GetStageLevel() const { return stagelevel; }

    StageResultSrvData srvData;

private:
    std::vector<int> _historyResult;  // nothing adds to it
    const Wexlo::StageLevel* stagelevel = nullptr;
};
