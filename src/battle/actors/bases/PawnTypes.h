#pragma once
// The kinds of units, the hit zones and the named points of a body, shared by the whole battle.

enum class SPawnType {
    None = 0,
    Grenade = 1,
    Rocket = 2,
    Assault = 3,
    Falcrest = 4,
    Cure = 5,
    Boss = 6,
    FixBomb = 7,
    Kidnapper = 8,
    Hostage = 9,
    AirCraft = 10,
    Max = 11,
    Firebat = 12,
    Executioner = 13,
    Hoplite = 14,
    HopliteOnlyBeHitByBomb = 15,
    Politicians = 16,
    FriendlyForces = 17,
    People = 18,
    Informer = 19,
    Killer = 20,
    Commander = 21,
    Car = 22,
    Car_FriendlyForces = 23,
    OilDrum = 24,
    Helicopter = 25,
    UAV = 26,
    Animal = 27,
    TargetKill = 28,
    MannedVhicle = 29,
    Enemy = 30,
};

enum class BodyPart {
    DEFAULT = 0,
    HEAD = 1,
    WEAPON = 2,
    CHEST = 3,
    LEG = 4,
    AIMING_POINT1 = 5,
    AIMING_POINT2 = 6
};

namespace Wexlo {

enum class BodyType { None = -1, Head = 0, Limb = 1, Chest = 2, Shield = 3, Barrel = 4, Bunker = 5 };

// The physics layers the battle tests.
struct Layers {
    static constexpr int player = 8;
    static constexpr int obstacle = 9;  // cover
    static constexpr int building = 10;
    static constexpr int hero = 11;
    static constexpr int trigger = 12;
    static constexpr int thrower = 13;
    static constexpr int enemy = 14;
    static constexpr int vehicle = 15;
    static constexpr int hostage = 16;
    static constexpr int closeup = 20;
    static constexpr int people = 21;
};

}  // namespace Wexlo
