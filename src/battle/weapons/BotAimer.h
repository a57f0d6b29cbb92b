#pragma once
// The aimer of bots, mercenaries and friendly forces: the configured hit percent decides how often
// a shot goes exactly at the target point; the rest pass it at a fixed offset.
#include "battle/weapons/Aimer.h"

class BotAimer : public Aimer {
public:
    // Also widens the spread bounds to the percent.
    void SetHitPercent(int percent) override;
    // The layer mask plays no part in where a bot aims.
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) override;
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask) override;
    void OnHitTarget() override;
    void OnMissTarget() override;

    // --- further operations, in slot order ---
    // A miss: the aim turned so that it passes the aim point at bigRadius.
    virtual engine::Vector3 AdjustBulletDirection(const engine::Vector3& aim);
    // The spread scale from the running hit rate; shouldHit is false when the unit hits more than asked.
    virtual float GetShootRadiusScale(bool& shouldHit);
    // The aim spread by hitRadius x scale; pushed to the rim of the spread when it should not hit.
    virtual engine::Vector3 AdjustBulletTrace(const engine::Vector3& aim, float scale, bool shouldHit);

    int totalShootCount = 0;
    int totalHitCount = 0;
    float minRadiusScale = 0.1f;
    float maxRadiusScale = 1;
    float hitRadius = 0.5f;  // metres of spread at scale 1
    float bigRadius = 2;     // metres a miss passes the aim point by

protected:
    // The muzzle, or the weapon itself when it has none.
    engine::Vector3 MuzzlePosition() const;
    // `offset` (x, y) laid in the plane across the aim, added to the aim, normalized.
    static engine::Vector3 OffsetAcross(const engine::Vector3& aim, const engine::Vector2& offset);
};
