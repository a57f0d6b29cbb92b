#pragma once
// Adds an amount of gold or of diamonds named by text (the main page's diamond gift).
#include "services/ServiceUtil.h"

class CustomAddG {
public:
    static CustomAddG& Instance();

    // "playerId", "Money" (whole number, negative subtracts), "MoneyType" ("gold" or "diamond";
    // any other text changes nothing). 104/105 when the balance would fall below zero.
    void CustomAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                   const ServiceFail& sysFail = nullptr);

private:
    CustomAddG() = default;
};
