/*
 * Starts a target-range stage by passing the request to BattleStartCore with its own energy price;
 * the two failure callbacks are not passed on.
 */
#include "services/TargetRangeStartService.h"

#include "core/KeptInstance.h"
#include "services/BattleStartCore.h"

TargetRangeStartService& TargetRangeStartService::Instance() {
    return FrameWork::KeptInstance<TargetRangeStartService>([] { return new TargetRangeStartService(); });
}

void TargetRangeStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ,
                                         const ServiceFail&, const ServiceFail&) {
    // The price depends on the mode alone: mode 1 costs 1, mode 2 costs 0.
    BattleStartCore::Run(
        "TargetRangeStartService.stageStart", true, [](int mode) { return mode == 0 || mode == 1 ? 1 : 0; }, nullptr,
        request, succ);
}
