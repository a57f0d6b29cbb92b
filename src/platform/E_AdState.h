#pragma once
// The rewarded-video states the host reports, by number.
#include <cstdint>

enum class E_AdState : int32_t {
    CallShow = 0,
    Start = 1,
    StartPlay = 2,
    Click = 3,
    LeftApplication = 4,
    Completed = 5,
    Rewarded = 6,
    Close = 7,
    PlayNoAd = 8,
};
