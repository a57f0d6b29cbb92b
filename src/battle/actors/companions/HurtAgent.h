#pragma once
// The hurt rules of a character: every hit may hurt it, always in the same way.
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

class ActionController;

class HurtAgent : public HObject, public HLAgent {
public:
    // The owner as a character pawn.
    void Init(HObject* owner) override;
    bool CanHit() const { return true; }
    int GetHitType(int /*hitType*/) const { return 2; }

    ActionController* AcOwner() const { return _acOwner.get(); }

private:
    engine::Ref<ActionController> _acOwner;
};
