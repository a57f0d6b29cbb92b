/*
 * Copies the progress record, then uses its id to find the configuration row.
 */
#include "battle/stage/StageResult.h"

#include "data/DAO.h"

void StageResult::Init(const StageResultSrvData& data) {
    srvData = data;
    _historyResult.clear();
    stagelevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(srvData.id);
}
