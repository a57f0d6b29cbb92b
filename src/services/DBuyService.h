#pragma once
// What a completed top-up purchase buys: the product's gold (scaled by the newest chapter) and
// diamonds, both doubled on the product's first purchase.
#include "data/PlayerModuleStatus.h"
#include "services/ServiceUtil.h"

class DBuyService {
public:
    static DBuyService& Instance();

    // "gp" (a "Recharge" id), "playerId", "isFirstTime" ("1": first purchase); "gold" and
    // "diamond" when given are the amounts the place of sale showed, paid as they stand (neither
    // scaled nor doubled).
    void dBuy(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
              const ServiceFail& sysFail = nullptr);
    // The same with `carried` written in the same sync, so the money and the record land together
    // or neither does; `fail` hears a refused reply or write.
    void dBuy(const ServiceRequest& request, const PlayerModuleStatus& carried, const ServiceSuccess& succ,
              const ServiceFail& fail);

private:
    void Buy(const ServiceRequest& request, const PlayerModuleStatus* carried, const ServiceSuccess& succ,
             const ServiceFail& fail);
    DBuyService() = default;
};
