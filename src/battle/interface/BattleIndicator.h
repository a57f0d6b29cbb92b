#pragma once
// The battle's indicators.
#include "engine/core/Behaviour.h"

// placeholder: objectives, hits, damage directions and warnings come with the battle interface; this
// keeps the friendly unit's health fill.
class BattleIndicator : public engine::Behaviour {
public:
    void SetFrendPro(float fraction) { frendPro = fraction; }

    float frendPro = 1;
};
