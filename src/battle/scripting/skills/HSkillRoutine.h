#pragma once
// A skill routine of an actor.
#include "engine/core/Behaviour.h"

namespace Wexlo {
class SkillBase;
}

// placeholder: preparing, casting, timing and cooling down come with the skill routines; this keeps
// the row the routine was made from.
class HSkillRoutine : public engine::Behaviour {
public:
    const Wexlo::SkillBase* _skillBaseData = nullptr;
};
