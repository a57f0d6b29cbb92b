#pragma once
// The configuration of one kind of homing projectile, and the set of them a character template
// carries.
#include <string>
#include <vector>

#include "battle/actors/bases/PawnTypes.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Fields.h"

class BulletConfig {
public:
    enum class HitType { LOCK_TARGET = 1, AOE = 2, SINGLE = 3 };
    enum class TargetType { TARGET = 0, SELF = 1, HERO = 2 };

    HitType hitType = HitType::LOCK_TARGET;
    std::string bulletName;  // key of the kind
    std::string prefab;      // the projectile's template
    float maxSpeed = 0;      // m/s
    float toMaxSpeed = 0;    // seconds over which `curve` is read; 0: no curve
    float moveTime = 3;      // seconds of life
    engine::AnimationCurve curve;  // speed factor over normalised time
    BodyPart startPos = BodyPart::DEFAULT;  // where it leaves its owner
    BodyPart endPos = BodyPart::DEFAULT;    // the body part it flies to
    TargetType targetType = TargetType::TARGET;

    // The speed factor `seconds` into the flight.
    float SpeedFactor(float seconds) const;

    void Serialize(engine::Fields& f);
};

class BulletSet {
public:
    std::vector<BulletConfig> configs;

    void Serialize(engine::Fields& f);
};
