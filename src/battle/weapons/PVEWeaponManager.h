#pragma once
// An actor's weapons and skill routines.
#include <vector>

#include "battle/scripting/skills/SkillType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class HSkillRoutine;
class HWeapon;

namespace Wexlo {
class SkillBase;
}

// placeholder: weapon creation, hold points, switching and the skill routines come with weapons and
// shooting and the skill routines; this holds the slots and the routine list the actors read.
class PVEWeaponManager : public engine::Behaviour {
public:
    HWeapon* MasterWeapon() const { return master.get(); }
    HWeapon* SecondWeapon() const { return second.get(); }
    HWeapon* ThirdWeapon() const { return third.get(); }

    // Records the skill the owner picked up.
    void AddPlayerSkill(const Wexlo::SkillBase* row, int skillPower, float minusSkillCDFactor);
    // No routine casts yet: nothing is cast and the duration is 0.
    float UseSkillByIndex(int /*skillIndex*/, engine::SceneObject* /*target*/) { return 0; }
    float UseSkillByType(SkillType /*type*/, engine::SceneObject* /*target*/) { return 0; }
    bool CanUseSkillByType(SkillType /*type*/) const { return false; }
    void StopAllSkill() {}

    engine::Ref<HWeapon> master, second, third;  // slots 0, 1, 2
    std::vector<engine::Ref<HSkillRoutine>> weaponSkills;
    std::vector<const Wexlo::SkillBase*> addedPlayerSkills;  // rows given by AddPlayerSkill, in order
};
