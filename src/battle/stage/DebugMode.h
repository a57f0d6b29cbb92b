#pragma once
// Editor-only overrides of the player's battle record, set on the battle manager. A device build
// never applies them.
#include <vector>

class ActorData;

struct DebugWeapon {
    int id = 0;  // weapon id
    int level = 0;
    int star = 0;
    std::vector<int> widgets;  // part levels; fewer than 6 means every part at `level`
};

class DebugLans {
public:
    int id = 0;
    int hp = 0;
};

class DebugPlayer {
public:
    int hp = 0;
    int armor = 0;
    float speed = 0;
    float critPercent = 0;
    std::vector<DebugWeapon> playerWeapons;  // beyond the second have no slot
    int propStrength = 0;
    int propCdFactor = 0;
    int grenadeCount = 0;
    int rpgCount = 0;
    int medicalKitCount = 0;
    int lansHitPercent = 0;
    std::vector<DebugLans> debugLans;
};

class DebugMode {
public:
    // Applies the overrides when running inside the editor.
    void DebugMe(ActorData& data) const;
    // The overrides themselves.
    void Apply(ActorData& data) const;

    bool isDebug = false;
    DebugPlayer debugPlayer;
};
