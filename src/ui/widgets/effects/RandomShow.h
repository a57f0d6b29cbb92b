#pragma once
// Meant to show its object by chance; the draw over 0 .. 0 never comes out above 0, so the object
// is always hidden at start.
#include "engine/core/Behaviour.h"

class RandomShow : public engine::Behaviour {
public:
    void Start() override;
};
