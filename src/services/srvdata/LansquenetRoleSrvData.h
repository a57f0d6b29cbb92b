#pragma once
// One mercenary of the player, read from its row joined with its force.
#include <array>

#include "data/RowMap.h"

class LansquenetRoleSrvData {
public:
    void InitWithDB(const Wexlo::RowMap& row);
    LansquenetRoleSrvData Clone() const { return *this; }

    int id = 0, lansq_id = 0, lv = 0, exp = 0, star = 0;
    std::array<int, 5> equips{};  // helmet, vest, uniform, boot, glove levels
    int primary = 0, secondary = 0;
};
