#pragma once
// Random draws. `Random` is the one shared generator of the game; `PlainRandom` is a separate generator
// object for the game's "fresh generator" draws. Both are seeded (the program setting "seed", else
// 12345), never from the wall clock, so runs repeat.
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Types.h"

namespace engine {

class Random {
public:
    static void InitState(int seed);
    static void Reset();  // tests: seeded again from the setting at the next draw

    // --- draws ---
    static int Range(int a, int b);        // [a, b); a when b <= a
    static float Range(float a, float b);  // between a and b, both ends reachable
    static float value();                  // [0, 1], both ends reachable
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // 36 lower-case characters (version 4 layout); from a generator of its own, so taking an id
    // does not shift the game's draws.
    static std::string NewGuid();
};

class PlainRandom {
public:
    explicit PlainRandom(int seed);
    int Next(int a, int b);  // [a, b); a when b <= a
    double NextDouble();     // [0, 1)

private:
    std::mt19937 engine_;  // this object's own sequence
};

}  // namespace engine
