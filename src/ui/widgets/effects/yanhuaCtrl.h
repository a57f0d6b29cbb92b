#pragma once
// Fireworks: while enabled, plays one effect of its list at random, waits, and plays the next.
// The draw never reaches the last effect of the list.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class ParticleSystem;
}

class yanhuaCtrl : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    void StartRandom();

    std::vector<engine::Ref<engine::ParticleSystem>> yanhua;
    float waitetime = 1;  // seconds between two bursts, before the own effects' share

private:
    engine::Routine Fire();

    engine::RoutineHandle _running;
};
