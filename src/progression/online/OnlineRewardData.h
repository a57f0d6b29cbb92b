#pragma once
// The online-time gift being counted down to: its row and where it stands.
#include "data/records/ProgressRecords.h"

// Only Update is ever set; the others are kept for the stored values they name.
enum class OnlineState { Update = 0, Comeplete = 1, Fin = 2 };

class OnlineRewardData {
public:
    OnlineRewardData(const Wexlo::OnlineReward& row, ::OnlineState state) : OnlineR(row), OnlineState(state) {}

    Wexlo::OnlineReward OnlineR;
    ::OnlineState OnlineState;
};
