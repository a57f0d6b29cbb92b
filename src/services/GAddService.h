#pragma once
// The advert reward of 5 diamonds; nothing in the game calls it.
#include <string>

#include "services/ServiceUtil.h"

class GAddService {
public:
    static GAddService& Instance();

    // "playerId": 5 diamonds and one step of the adverts-watched achievements.
    void gAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
              const ServiceFail& sysFail = nullptr);
    static bool isDiscountProduct(const std::string& id);

    static constexpr int Diamonds = 5;
    static constexpr int AdvertAchievementType = 16;

private:
    GAddService() = default;
};
