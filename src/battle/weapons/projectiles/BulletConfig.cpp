/*
 * Computes a projectile's speed factor and binds the configuration fields to their stored names.
 */
#include "battle/weapons/projectiles/BulletConfig.h"

#include "battle/stage/FieldRecords.h"

float BulletConfig::SpeedFactor(float seconds) const {
    if (toMaxSpeed == 0 || curve.length() == 0) return 1;
    // With `toMaxSpeed` 2, one second into the flight reads the curve at 0.5; later than two
    // seconds the argument exceeds 1.
    return curve.Evaluate(seconds / toMaxSpeed);
}

void BulletConfig::Serialize(engine::Fields& f) {
    f.Field("hitType", hitType);
    f.Field("bulletName", bulletName);
    f.Asset("prefab", prefab);
    f.Field("maxSpeed", maxSpeed);
    f.Field("toMaxSpeed", toMaxSpeed);
    f.Field("moveTime", moveTime);
    f.Field("curve", curve);
    f.Field("startPos", startPos);
    f.Field("endPos", endPos);
    f.Field("targetType", targetType);
}

void BulletSet::Serialize(engine::Fields& f) { FieldRecords(f, "configs", configs); }
