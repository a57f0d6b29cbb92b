#pragma once
// Settlement of a main-chapter stage: from the end-of-stage report to gold, experience and
// level, stars, score, used battle props, drops and stage awards, achievements, daily tasks and
// the piggy bank's fill, in one reply.
#include <optional>

#include "battle/stage/StageState.h"
#include "services/ServiceUtil.h"

class StageEndService {
public:
    static StageEndService& Instance();

    // The report keys "id", "win", "result", "pid", "killAward", "mk1", "chestkill", "limbakill"
    // and "HoldBreath" are required; "props", "score", "hs", "kills" optional.
    // Every call answers its caller once: `succ` with {"awards", "killAwards"} (a loss: the one
    // award {1000, 0}); `fail` with the code of an error reply (10000, 2, 702) or of a reply that
    // could not be written (DataManager::SyncFailedCode; the caller shows the notice, the data
    // layer does not); `sysFail` when the settlement had to be abandoned or "win" is neither 0
    // nor 1. A win's task credits and the pig's fill are written with the stage's own rows in one
    // transaction: whenever the caller does not hear `succ`, none of them was written.
    void stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

    // The last settled main stage; none before the first settlement.
    std::optional<StageState> currentStageState;

    // Codes handed to `sysFail`.
    static constexpr int SettlementAbandoned = -1;  // a row or text the settlement relies on is wrong
    static constexpr int UnknownOutcome = -2;       // "win" other than 0 or 1

private:
    StageEndService() = default;
};
