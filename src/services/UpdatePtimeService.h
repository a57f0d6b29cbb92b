#pragma once
// Stamps the player row's creation time when a new game begins.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/rows/T_Player.h"
#include "services/ServiceUtil.h"

class UpdatePtimeService {
public:
    static UpdatePtimeService& Instance();

    // The request is not read: create_time of player 39 becomes now; 2 without the row.
    void upTime(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                const ServiceFail& sysFail = nullptr);
    static nlohmann::json getPlayerInfoSyncMap(const T_Player& player);
    // Nothing calls it: one of the in-app products sold at a discount.
    static bool isDiscountProduct(const std::string& id);

private:
    UpdatePtimeService() = default;
};
