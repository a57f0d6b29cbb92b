#pragma once
// The civilian's umbrella: opens through its animator and can be thrown away.
#include "engine/core/Behaviour.h"

class Umbrella : public engine::Behaviour {
public:
    void Open();
    // Loose from the hand, falling.
    void BeThrowAeay();
};
