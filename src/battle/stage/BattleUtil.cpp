/*
 * Compares the local player's energy with a threshold chosen by the type of its first weapon
 * skill, answering false whenever a link on the way is absent.
 */
#include "battle/stage/BattleUtil.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"

bool BattleUtil::checkEnergy(Wexlo::AIAgent* agent) {
    if (!agent || !agent->IsLocalPlayer()) return false;
    PVEWeaponManager* weapons = agent->_weaponManager.get();
    if (!weapons || weapons->WeaponSkills().empty() || !weapons->WeaponSkills().front()) return false;
    ActionController* pawn = agent->AcOwner();
    if (!pawn || !pawn->ConfigData()) return false;
    const int sp = pawn->ConfigData()->sp();
    switch (weapons->WeaponSkills().front()->SType()) {
    // The comparisons are strict, so RPG needs at least 10000 points and Lightning at least 500.
    case SkillType::RPG: return sp > 9999;
    case SkillType::Lightning: return sp > 499;
    default: return false;
    }
}
