#pragma once
// Start of a target-range stage (and a contract restart): only the energy; no advert variant.
#include "services/ServiceUtil.h"

class TargetRangeStartService {
public:
    static TargetRangeStartService& Instance();

    // "id", "pid", "mode": 1 energy for mode 0 or 1, else nothing.
    void stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);

private:
    TargetRangeStartService() = default;
};
