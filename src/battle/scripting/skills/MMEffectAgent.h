#pragma once
// The effect agent of a character: sounds and effects by status.
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

namespace Wexlo {

// placeholder: effect statuses come with the effect agent; this keeps its owner.
class MMEffectAgent : public HObject, public HLAgent {
public:
    void Init(HObject* owner) override { this->owner = owner; }

    engine::Ref<HObject> owner;
};

}  // namespace Wexlo
