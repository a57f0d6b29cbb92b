#pragma once
// A button that breathes: its scale swells and its image fades to a peak and back, for as long
// as it lives (game time).
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class ButtonAnimatorCtrl : public engine::Behaviour {
public:
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    float MaxScalc = 1;   // scale factor at the peak
    float _Time = 1;      // seconds per half cycle
    float Alpha = 0.5f;   // image alpha at the peak
    engine::Vector3 curscalc{1, 1, 1};  // scale at start
    float curalpha = 1;                 // image alpha at start

private:
    void Pulse();
};
