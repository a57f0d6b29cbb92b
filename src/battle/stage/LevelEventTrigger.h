#pragma once
// Base of the level's trigger components.
#include <vector>

#include "engine/core/Behaviour.h"

// placeholder: the level's event keys and their firing come with the level events; the start step
// only makes the key list.
class LevelEventTrigger : public engine::Behaviour {
public:
    void Start() override { eventKeys.clear(); }

    std::vector<int> eventKeys;
};
