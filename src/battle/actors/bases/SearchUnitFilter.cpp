/*
 * Turns flag lists into bit masks and tests pawns against them.
 */
#include "battle/actors/bases/SearchUnitFilter.h"

#include "battle/actors/bases/Pawn.h"

namespace {
int Fold(const std::vector<HFlagType>& flags) {
    int mask = 0;
    for (HFlagType f : flags) mask |= static_cast<int>(f);
    return mask;
}
}  // namespace

void SearchUnitFilter::Init() {
    includeFlag = Fold(includeFlags);
    // Later changes to the lists take effect at the next Init.
    excludeFlag = Fold(excludeFlags);
}

std::vector<Pawn*> SearchUnitFilter::FilterUnits(const std::vector<Pawn*>& pawns) const {
    std::vector<Pawn*> out;
    // Null entries are dropped. With include 6 and exclude 8, flag 2 passes and 10 fails.
    for (Pawn* p : pawns)
        if (p && (p->Flag() & includeFlag) > 0 && (p->Flag() & excludeFlag) == 0) out.push_back(p);
    return out;
}
