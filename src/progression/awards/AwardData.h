#pragma once
// One award as the screens show it: an item id, a count and its grade ("PropsRev") id.
#include <cstdint>

class AwardData {
public:
    int32_t id = 0;
    int32_t count = 0;
    int32_t rev = 0;
};
