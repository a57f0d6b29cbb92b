#pragma once
// The gold pig's levels; the value names also name the level sprites.
#include <string>

enum class E_AtmType { First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5, Count = 6 };

// "First" .. "Fifth"; the number itself for anything else.
inline std::string AtmTypeName(int level) {
    static const char* const names[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    if (level >= 1 && level <= 5) return names[level - 1];
    return std::to_string(level);
}
