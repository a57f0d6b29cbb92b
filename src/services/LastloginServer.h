#pragma once
// The day of the player's last login, and the daily refresh on the first login of a new day:
// fresh daily tasks and the per-day module-status records reset.
#include <nlohmann/json.hpp>

#include "data/rows/T_Player.h"
#include "services/ServiceUtil.h"

class LastloginServer {
public:
    static LastloginServer& Instance();

    // "pid": records today's login and refreshes the day when it is new; 10000 without "pid",
    // 2 without the player row.
    void LastLoginLocation(const ServiceRequest& request, const ServiceSuccess& succ,
                           const ServiceFail& fail = nullptr, const ServiceFail& sysFail = nullptr);
    // Records today and, on a new day, runs the daily refresh.
    void CheckNewLoginRefresh(int playerId, const ServiceSuccess& succ);
    // Stores today as last_login (the reply is applied before it returns); true on a new day.
    bool CheckIsNewLogin(int playerId, const ServiceSuccess& succ);
    static nlohmann::json Updatelast(const T_Player& player);

    // Nothing calls it: the UTC day, the refresh, then the network day into last_login.
    void LastLogin(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                   const ServiceFail& sysFail = nullptr);
    bool IsNewDay() const { return mIsNewDay; }

private:
    LastloginServer() = default;
    void RefreshDay(int playerId);

    bool mIsNewDay = false;  // set by LastLogin only
};
