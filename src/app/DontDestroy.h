#pragma once
// Keeps its scene object alive across scene changes.
#include "engine/core/Behaviour.h"

class DontDestroy : public engine::Behaviour {
public:
    void Awake() override;
};
