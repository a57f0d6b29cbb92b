#pragma once
// The stage's cover and barrel numbers from the battle set-up; the covers do not use them.
#include "engine/core/Behaviour.h"

class BunkersInitor : public engine::Behaviour {
public:
    void Init(int /*playerBunkerHp*/, int /*enemyBunkerHp*/, int /*barrelHp*/, int /*barrelDmg*/) {}
};
