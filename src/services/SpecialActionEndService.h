#pragma once
// Settlement of a blacklist stage: the repeat rate scales its base and its kill gold; the stage record counts the wins and keeps the best score.
#include "services/ServiceUtil.h"

class SpecialActionEndService {
public:
    static SpecialActionEndService& Instance();

    // The report of the main settlement. Every call answers once: `succ` with {"awards",
    // "killAwards"}, `fail` with an error reply's code, `sysFail` when the settlement was
    // abandoned or "win" is neither 0 nor 1 (StageSettlement's codes).
    void stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

private:
    SpecialActionEndService() = default;
};
