#pragma once
// The buff holder of an actor; it holds none yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Pawn;

class BuffManager : public engine::Behaviour {
public:
    void Init(Pawn* owner);
    // Nothing: no buff applies to the whole battle.
    void InitGlobalBuffs() {}

    Pawn* Owner() const { return _owner.get(); }

private:
    engine::Ref<Pawn> _owner;
};
