#pragma once
// A pawn that never dies: a fixed target of focus.
#include "battle/actors/bases/Pawn.h"

class FocusTargetPawn : public Pawn {
public:
    bool IsAlived() const override { return true; }
};
