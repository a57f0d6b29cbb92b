#pragma once
// The state of one free lottery draw, as the store manager reads it.
#include <cstdint>

class FreeBuyData {
public:
    bool isFree = false;       // the draw is free now
    int32_t lastBuyTime = 0;   // Unix seconds of the last free draw; 0 never
    int32_t boughtTimes = 0;   // free draws taken
    int32_t freeDuration = 0;  // seconds between free draws
    int32_t maxFreeTimes = 0;  // free draws allowed
};
