/*
 * Supplies the default delivery for skill items: Fire marks the item fired and hits in the same
 * call, with empty hooks for derived items to fill. Those that travel override Fire and deal the
 * damage later.
 */
#include "battle/scripting/skills/items/SkillItemBase.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_SkillItemBase = engine::ComponentRegistry::Register<SkillItemBase>("SkillItemBase");
}  // namespace

void SkillItemBase::Fire() {
    _isFired = true;
    TakeDamage();
    if (IsSkillTargetLocalPlayer()) PlaySkillItemEffect();
}

bool SkillItemBase::IsSkillTargetLocalPlayer() const {
    Pawn* target = _skillTarget.get();
    Wexlo::AIAgent* agent = target ? target->AIAgent() : nullptr;
    return agent && agent->IsLocalPlayer();
}

bool SkillItemBase::IsPlaySkillItemEffect() const {
    // Other targets show the effect only while the flag is set; Fire above does not consult it.
    return IsSkillTargetLocalPlayer() || _isPlayEffectNotLocalPlayer;
}

void SkillItemBase::Serialize(engine::Fields& f) { f.Field("_isPlayEffectNotLocalPlayer", _isPlayEffectNotLocalPlayer); }
