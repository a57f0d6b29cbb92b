/*
 * Replaces the preparation step of the routine with its own cooldown test, time stamp and sound,
 * and adds a trace line to the cast.
 */
#include "battle/scripting/skills/player/FocusAttackSkill.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace {
const bool registered_FocusAttackSkill =
    engine::ComponentRegistry::Register<FocusAttackSkill>("FocusAttackSkill");
}  // namespace

void FocusAttackSkill::PrepareCast() {
    Wexlo::AIAgent* owner = Owner();
    // A cooldown stops the preparation and resets the state to NONE, except for a client player's
    // agent, which goes on to PREPARE regardless.
    if (_inCD && !(owner && owner->IsClientPlayer())) {
        _state = State::NONE;
        return;
    }
    _startPrepareTime = engine::Time::time();
    SetNextState(State::PREPARE);
    playerskills::PlayKitSound(*this, &CharSndEffect::PlayFocusAttack);
}

void FocusAttackSkill::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "FocusAttackSkill");
}
