#pragma once
// The multi-kill tab of the mission map: shown on chapters that offer the mode once the raid's
// unlock stage is won.
#include "modes/ModeTab.h"

class MoDoubleKill : public ModeTab {
public:
    void OnClickMoDoubleTask();
    void CloseDaliyTask() { FallBack(); }
    bool IsVisible() const override;

    // Listens from creation to destruction; falls back before it goes.
    void Awake() override;
    void OnDestroy() override;
};
