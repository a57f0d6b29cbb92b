#pragma once
// The battle screen's animation-event hooks: the win page's star animation plays the star sound,
// and the entry mask's clip lets touches through once it has run.
#include "engine/core/Behaviour.h"

class AnimationUtil : public engine::Behaviour {
public:
    void Awake() override;
    // The star animation's event.
    void OnWinPageStarStart();
    // The entry mask's last event: its image stops taking touches (the objectives page waits for it).
    void OnEnterMaskEnd();
};
