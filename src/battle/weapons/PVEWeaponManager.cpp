#include "battle/weapons/PVEWeaponManager.h"

#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/weapons/HWeapon.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVEWeaponManager>("PVEWeaponManager");
}  // namespace

void PVEWeaponManager::AddPlayerSkill(const Wexlo::SkillBase* row, int /*skillPower*/,
                                      float /*minusSkillCDFactor*/) {
    addedPlayerSkills.push_back(row);
}
