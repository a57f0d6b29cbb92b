#pragma once
// Picks pawns by their trait flags: at least one wanted bit and none of the refused ones.
#include <vector>

#include "battle/actors/bases/HFlagType.h"
#include "engine/core/Object.h"

class Pawn;

class SearchUnitFilter {
public:
    // Folds the flag lists into the masks; until then both masks are 0 and nothing passes.
    void Init();
    // The passing pawns, in the given order.
    std::vector<Pawn*> FilterUnits(const std::vector<Pawn*>& pawns) const;

    std::vector<HFlagType> includeFlags;  // template
    int includeFlag = 0;
    std::vector<HFlagType> excludeFlags;  // template
    int excludeFlag = 0;
};
