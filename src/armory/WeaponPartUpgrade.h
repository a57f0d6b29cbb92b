#pragma once
// One part upgrade as an old save described it; nothing in this game makes one.
#include "armory/UpgradeState.h"

class WeaponPartUpgrade {
public:
    void Init(int id_, int partID, int value, int playerWeaponID_) {
        id = id_;
        PartID = partID;
        WeaponPartUpgradeID = value;
        playerWeaponID = playerWeaponID_;
    }

    int id = 0;
    int PartID = 0;
    float _Curtime = 0;
    int WeaponPartUpgradeID = 0;
    int playerWeaponID = 0;
    ::UpgradeState UpgradeState = ::UpgradeState::None;
};
