/*
 * Gives the skill routines null-tolerant access to their owner's pawn, weapons and sounds, and
 * handles effect objects for them. The lookups build on each other, from the routine to its agent
 * and on to the pawn or weapon holder, and a gap anywhere comes out as null. The functions keep no
 * state; the effect lists belong to the callers.
 */
#include "battle/scripting/skills/player/PlayerSkillSupport.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Log.h"

namespace playerskills {

ActionController* OwnerPawn(const HSkillRoutine& routine) {
    Wexlo::AIAgent* owner = routine.Owner();
    return owner ? owner->AcOwner() : nullptr;
}

ActionController* LivingPawn(const HSkillRoutine& routine) {
    ActionController* pawn = OwnerPawn(routine);
    return pawn && pawn->IsAlived() ? pawn : nullptr;
}

PVEWeaponManager* Holder(const HSkillRoutine& routine) {
    Wexlo::AIAgent* owner = routine.Owner();
    return owner ? owner->_weaponManager.get() : nullptr;
}

// Null covers both a missing holder and a holder without this weapon, so callers test only the
// result.
HWeapon* Master(const HSkillRoutine& routine) {
    PVEWeaponManager* holder = Holder(routine);
    return holder ? holder->MasterWeapon() : nullptr;
}

HWeapon* Second(const HSkillRoutine& routine) {
    PVEWeaponManager* holder = Holder(routine);
    return holder ? holder->SecondWeapon() : nullptr;
}

bool IsLocalOwner(const HSkillRoutine& routine) {
    Wexlo::AIAgent* owner = routine.Owner();
    return owner && owner->IsLocalPlayer();
}

void PlayKitSound(const HSkillRoutine& routine, void (CharSndEffect::*play)()) {
    if (!IsLocalOwner(routine)) return;
    // The owner cannot be null here, because IsLocalOwner has just tested it; the sound component
    // still can be.
    if (CharSndEffect* snd = routine.Owner()->_sndEffect.get()) (snd->*play)();
}

void HangEffect(const std::string& effectTemplate, ActionController* pawn,
                std::vector<engine::Ref<engine::SceneObject>>& effects) {
    if (effectTemplate.empty() || !pawn) return;
    engine::TemplatePtr tpl = engine::Templates::Load(effectTemplate);
    if (!tpl) return;
    engine::SceneObject* effect = engine::Instantiate(tpl, pawn->gameObject()->transform().position(),
                                                      engine::Quaternion{1, 0, 0, 0});
    if (!effect) return;
    // Parented after being placed at the pawn, so the effect moves along with it from then on.
    effect->transform().SetParent(&pawn->gameObject()->transform(), true);
    // Recorded so that DestroyEffects can find it; an effect left out of the list would outlive
    // the skill's clean-up.
    effects.emplace_back(effect);
}

void DestroyEffects(std::vector<engine::Ref<engine::SceneObject>>& effects) {
    // Effects may have gone before this runs, so each reference is resolved again and empty ones
    // are skipped.
    for (auto& effect : effects)
        if (engine::SceneObject* obj = effect.get()) engine::SceneObject::Destroy(obj);
    // Emptied so the list can be filled by the next cast and holds no references to destroyed
    // objects.
    effects.clear();
}

void TraceCast(const HSkillRoutine& routine, const std::string& className) {
    engine::Trace::Line("battle", "skill cast " + std::to_string(routine._id) + " " + className);
}

ActionController* CastReleasingOwner(const HSkillRoutine& routine, const std::string& className,
                                     void (CharSndEffect::*sound)()) {
    TraceCast(routine, className);
    PlayKitSound(routine, sound);
    ActionController* pawn = LivingPawn(routine);
    // Only a living pawn releases the owner; otherwise `_onSkill` keeps its value and the caller
    // gets null. The trace line and sound have gone out by then in either case.
    if (pawn && routine.Owner()) routine.Owner()->_onSkill = false;
    return pawn;
}

}  // namespace playerskills
