#pragma once
// The raid tab of the mission map. A second press while it is chosen does nothing.
#include "modes/ModeTab.h"

class RewardModeCtrl : public ModeTab {
public:
    void ClickReward();
    void RewardModeClose() { FallBack(); }
    void FallBack() override;
    bool IsVisible() const override;

    void Awake() override;
    void OnDestroy() override;

    bool isEnter = false;  // the raid tab is chosen
};
