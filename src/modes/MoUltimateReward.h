#pragma once
// The final-mode tab of the mission map: shown on chapters that offer the mode, behind the same
// unlock stage as the multi-kill tab.
#include "modes/ModeTab.h"

class MoUltimateReward : public ModeTab {
public:
    void OnClickMoUltimateReward();
    void CloseMoUltimateReward() { FallBack(); }
    bool IsVisible() const override;

    void Awake() override;
    // Listens while active; going inactive it falls back through its own close event first.
    void OnEnable() override;
    void OnDisable() override;
};
