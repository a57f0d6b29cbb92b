#pragma once
// Energy changes outside the battle starts: an amount within the ceilings, a fill to the maximum,
// or the stored ceiling set to the maximum. Every answer carries the player row.
#include "services/ServiceUtil.h"

class AddAndSubEpService {
public:
    static AddAndSubEpService& Instance();

    // "num" (signed) and "pid": the energy within the stored ceiling and the maximum, not below 0.
    void AddAndSubEp(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                     const ServiceFail& sysFail = nullptr);
    // "pid": energy and ceiling to the maximum.
    void AddEpCallBack(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                       const ServiceFail& sysFail = nullptr);
    // "pid": the ceiling to the maximum, the energy unchanged. Nothing calls it.
    void AddTotalEp(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);

    // The energy after adding n to e, with the stored ceiling c and the maximum m.
    static int NewEnergy(int e, int n, int c, int m);

private:
    AddAndSubEpService() = default;
};
