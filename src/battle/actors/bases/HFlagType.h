#pragma once
// A unit's trait flags: one bit each, or-ed into the pawn's flag word.
enum class HFlagType : int {
    None = 0,
    Flyable = 1,
    Aggressive = 2,
    StrongFirepower = 4,
    LightFirepower = 8,
    Vehicle = 16,
    Explosible = 32,
    Ranged = 64,
    Melee = 128,
    Curable = 256,
    Grende = 512,
    Rocket = 1024,
    Enemy = 2048,
    Ally = 4096,
    Self = 8192,
    Boss = 16384,
    Hostage = 32768,
    Enginner = 65536,
};
