#pragma once
// The brain of tree-driven units.
#include "battle/actors/bases/AIAgent.h"

namespace Wexlo {

// placeholder: birth, behaviour trees, event timers, hits, death, targets and attack positions come
// with the behaviour agent; this keeps the hit flag the pawn sets.
class AIBehaviorAgent : public AIAgent {
public:
    bool BeHit = false;  // the unit was hit (kept even when the hit was dropped)
};

}  // namespace Wexlo
