#pragma once
// Sizes the particle effects under a UI element with the main UI root's canvas scale.
#include "engine/core/Behaviour.h"

class ParticleAdapt : public engine::Behaviour {
public:
    void Start() override;
};
