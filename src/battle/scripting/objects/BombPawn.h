#pragma once
// The bomb a suicide unit carries: set off by its way point, it hits everyone in its radius, the
// carrier included.
#include <string>

#include "battle/actors/bases/Pawn.h"

class BombPawn : public Pawn {
public:
    void Bomb();
    void TakeDamage();
    using Pawn::TakeDamage;

    void Serialize(engine::Fields& f) override;

    float radius = 10;
    float damage = 5000;
    std::string _ExplodeEffect;  // effect template
};
