#pragma once
// The day of the player's last login, and the daily refresh on the first login of a new day:
// fresh daily tasks and the per-day module-status records reset. Days are whole dates, and only a
// date later than the latest one seen is a new day: a clock set back and forward again, or a new
// year, never misleads the refresh.
#include <nlohmann/json_fwd.hpp>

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
    // Stores the latest date seen, today when it is later, with its day of the year as last_login
    // (the reply is applied before it returns); true when today is later than that date.
    bool CheckIsNewLogin(int playerId, const ServiceSuccess& succ);
    static nlohmann::json Updatelast(const T_Player& player);

    // Nothing calls it: the UTC day, the refresh, then the network day into last_login.
    void LastLogin(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                   const ServiceFail& sysFail = nullptr);
    bool IsNewDay() const { return mIsNewDay; }

    // Module-status record of the latest login date seen: int1 = its local date in days since 1970.
    static constexpr int LatestLoginDateType = 9101;

private:
    LastloginServer() = default;
    void RefreshDay(int playerId);

    bool mIsNewDay = false;  // set by LastLogin only
};
