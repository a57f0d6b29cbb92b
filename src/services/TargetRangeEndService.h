#pragma once
// Settlement of a target-range stage and of a co-op contract: the stage's gold times the target-range factor, and a won contract's diamonds.
#include "services/ServiceUtil.h"

class TargetRangeEndService {
public:
    static TargetRangeEndService& Instance();

    // The report of the main settlement. Every call answers once: `succ` with {"awards",
    // "killAwards"}, `fail` with an error reply's code, `sysFail` when the settlement was
    // abandoned or "win" is neither 0 nor 1 (StageSettlement's codes).
    void stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

private:
    TargetRangeEndService() = default;
};
