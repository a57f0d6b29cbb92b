#include "services/TargetRangeStartService.h"

#include "services/BattleStartCore.h"

TargetRangeStartService& TargetRangeStartService::Instance() {
    static TargetRangeStartService* instance = new TargetRangeStartService();
    return *instance;
}

void TargetRangeStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ,
                                         const ServiceFail&, const ServiceFail&) {
    BattleStartCore::Run(
        "TargetRangeStartService.stageStart", true, [](int mode) { return mode == 0 || mode == 1 ? 1 : 0; }, nullptr,
        request, succ);
}
