#pragma once
// Settlement of a reward-mode (raid) stage: priced on the newest unlocked main stage, paid the chapter's raid gold.
#include "services/ServiceUtil.h"

class RewardEndService {
public:
    static RewardEndService& Instance();

    // The report of the main settlement. Every call answers once: `succ` with {"awards",
    // "killAwards"}, `fail` with an error reply's code, `sysFail` when the settlement was
    // abandoned or "win" is neither 0 nor 1 (StageSettlement's codes).
    void stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

private:
    RewardEndService() = default;
};
