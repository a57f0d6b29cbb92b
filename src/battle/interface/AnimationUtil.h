#pragma once
// The sound hook of the win page's star animation: its animation event plays the star sound.
#include "engine/core/Behaviour.h"

class AnimationUtil : public engine::Behaviour {
public:
    void Awake() override;
    // The star animation's event.
    void OnWinPageStarStart();
};
