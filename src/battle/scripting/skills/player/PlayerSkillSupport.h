#pragma once
// What the player's kit routines share: the owner's pawn and weapons, the kit sounds of a local
// player, the effects hung under a pawn, and the cast line of the trace.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class ActionController;
class CharSndEffect;
class HSkillRoutine;
class HWeapon;
class PVEWeaponManager;

namespace engine {
class SceneObject;
}

namespace playerskills {

ActionController* OwnerPawn(const HSkillRoutine& routine);
// The owner's pawn when it is alive, else none.
ActionController* LivingPawn(const HSkillRoutine& routine);
PVEWeaponManager* Holder(const HSkillRoutine& routine);
HWeapon* Master(const HSkillRoutine& routine);
HWeapon* Second(const HSkillRoutine& routine);
bool IsLocalOwner(const HSkillRoutine& routine);
// Plays one of the owner's kit sounds when the owner is the local player.
void PlayKitSound(const HSkillRoutine& routine, void (CharSndEffect::*play)());
// A copy of the effect template at the pawn, hung under it; none without a template.
void HangEffect(const std::string& effectTemplate, ActionController* pawn,
                std::vector<engine::Ref<engine::SceneObject>>& effects);
void DestroyEffects(std::vector<engine::Ref<engine::SceneObject>>& effects);
void TraceCast(const HSkillRoutine& routine, const std::string& className);
// The cast's trace line and kit sound, then the living pawn with the owner let out of the skill at
// once (the effect lasts without holding the player); none when the pawn is dead.
ActionController* CastReleasingOwner(const HSkillRoutine& routine, const std::string& className,
                                     void (CharSndEffect::*sound)());

}  // namespace playerskills
