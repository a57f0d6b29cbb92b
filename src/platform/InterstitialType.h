#pragma once
// Which interstitial the game asks for; the host is not told, it shows whatever it has.
#include <cstdint>

enum class InterstitialType : int32_t {
    Default = 0,
    Level_2_5 = 1,
};
