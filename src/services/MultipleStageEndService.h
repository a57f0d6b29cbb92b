#pragma once
// Settlement of a multi-kill, final-mode or event stage: the chapter's gold, a pass counter, challenge gold on a holiday stage.
#include "services/ServiceUtil.h"

class MultipleStageEndService {
public:
    static MultipleStageEndService& Instance();

    // The report of the main settlement. Every call answers once: `succ` with {"awards",
    // "killAwards"}, `fail` with an error reply's code, `sysFail` when the settlement was
    // abandoned or "win" is neither 0 nor 1 (StageSettlement's codes).
    void stageEnd(const ServiceRequest& requestParam, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

private:
    MultipleStageEndService() = default;
};
