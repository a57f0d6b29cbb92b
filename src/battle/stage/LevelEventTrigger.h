#pragma once
// Base of the level's trigger components (wave triggers, close-up descriptions, low health).
#include "engine/core/Behaviour.h"

class LevelEventTrigger : public engine::Behaviour {
public:
    void Awake() override {}
    void Start() override {}
};
