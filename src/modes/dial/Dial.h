#pragma once
// One slot of the lucky turntable, as the ring shows and grants it.
#include <string>

#include "data/records/ActivityRecords.h"

class Dial {
public:
    static constexpr int GoldId = 900001;
    static constexpr int DiamondId = 900002;
    static constexpr int WeaponMark = 1;  // `goodsid` of a weapon slot

    Dial() = default;
    explicit Dial(const Wexlo::LuckCicleData& row);

    bool isWeapon() const { return goodsid == WeaponMark; }
    // Gold grows with the newest unlocked chapter (num x B^(c - 1), truncated); anything else is `num`.
    int GetNum() const;

    int place = 0;
    int goodsid = 0;  // 1 for a weapon, else the goods id
    int ID = 0;       // the goods id as the row has it
    std::string name, icon;
    int num = 0;
    float weight = 0;
    std::string pic, rarity;
};
