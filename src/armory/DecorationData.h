#pragma once
// One decoration item of the player.
#include <string>

#include "data/RowMap.h"

class DecorationData {
public:
    // From a "player_decoration" row; kind and icon come from the prop's "Props" row when it has one.
    void init(const Wexlo::RowMap& data);

    int player_id = 0;
    int props_id = 0;
    std::string icon;
    int count = 0;
    int type = 0;      // the prop's sub_type
    std::string name;  // never filled
};
