#pragma once
// Pays one day of a seven-day sign-in: the newcomer's ("NewbieSignAward", counted in module status
// 1's int3) and the holiday's ("NationalAward", not counted). The pop-ups decide which day may be
// claimed; the service does not check it.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/ProgressRecords.h"
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class NewBieSignAwardService {
public:
    static NewBieSignAwardService& Instance();

    // "pid", "day" (the "NewbieSignAward" id): ec 10000 without pid, 2 without a player, 5 without
    // the row; else the six items granted and one more claim counted.
    void newBieSignAward(const ServiceRequest& request, const ServiceSuccess& succ,
                         const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);
    // The same keys with the "NationalAward" rows, no counter.
    void newBieSignAwardNew(const ServiceRequest& request, const ServiceSuccess& succ,
                            const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);

    // The six items of a row in slot order; the first always with revision 1101.
    std::vector<AwardTriple> parseSign7WardItemList(const Wexlo::NewbieSignAward& award);
    // Appends the module-status row to sync's "update" list.
    void addPlayerMoudleToSyncMap(const T_PlayerMouduleStatus& row, nlohmann::json& sync);

private:
    NewBieSignAwardService() = default;
};
