#pragma once
// The aimer of the player's weapons: the ray through the screen centre, and for shots the range
// read-out on the scope and, once the drop or wind marks are in use, the ray through the drop dot.
#include "battle/weapons/Aimer.h"

class Crosshair_Snipe;

class PlayerAimer : public Aimer {
public:
    // The battle camera's ray through the screen centre.
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) override;
    // The shot ray: measures the range under the centre, shows it, then picks the ray.
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask) override;

    // Feet shown for a measured length: scene units x the stage's feet per unit, 0 below 100,
    // else raised to a multiple of 200.
    static float RangeInFeet(float aimDistance, float stageDistance);
    // The scope overlay of the battle screen, if any.
    static Crosshair_Snipe* ScopeOverlay();
};
