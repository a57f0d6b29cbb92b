#pragma once
// The rewarded-video states the host reports, by number.
#include <any>
#include <cstdint>

#include "core/Options.h"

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

// Whether a "Data_RewardVideoRefresh" says the host has nothing to play: its first option is
// PlayNoAd, as the state or as its number.
inline bool IsPlayNoAd(const MaybeOptions& options) {
    if (!options || options->empty()) return false;
    const std::any& first = options->front();
    if (const auto* s = std::any_cast<E_AdState>(&first)) return *s == E_AdState::PlayNoAd;
    if (const auto* i = std::any_cast<int>(&first)) return *i == static_cast<int>(E_AdState::PlayNoAd);
    return false;
}
