#pragma once
// Base of every actor. Only what the app frame calls exists so far.
#include "engine/core/Behaviour.h"

// placeholder: damage, stagger, death and the rest of the actor base come with actors and AI.
class Pawn : public engine::Behaviour {
public:
    // Sets the invincibility flag and, when setting it, its end at game time now + duration.
    void SetInvincible(bool isInvincible, float duration);

    bool isInvincible = false;
    float invincibleEndTime = 0;  // seconds of game time
};
