#pragma once
// A plain two-button rating question. No screen asks it; it is kept ready with its device marks:
// "hasRate" once the player went to the store, "rate_" + the local date when a challenge's
// question was put off for the day.
#include <string>

class RateUtil {
public:
    enum RateType { PVP = 0, CHALLENGE = 1 };

    // The store package id of the app the question sends to; empty reads the "rate_package_name" setting.
    static std::string packageName;
    // Whether a PvP question is wanted; nothing sets it.
    static inline bool rateFlag = false;

    static void ShowRateView(RateType type);
    // "hasRate" = 1.
    static void OnRateClick();
    // "rate_" + today's local date (yyyyMMdd) = 1.
    static void OnCancleInChallenge();
    static bool CheckNeedShowRateInPVP();

    // The device key of today's put-off mark.
    static std::string TodayKey();
};
