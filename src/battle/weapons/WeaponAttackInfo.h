#pragma once
// The zone factors of a weapon, plain and critical, filled from its bullet row.
#include <string>

#include "battle/actors/bases/PawnTypes.h"

namespace engine {
class Fields;
}
namespace Wexlo {
class WeaponBulletInfo;
}

class WeaponAttackInfo {
public:
    void InitWithWeaponBulletInfo(const Wexlo::WeaponBulletInfo& info);
    // The plain factor of the zone; 0 for a zone without one. Distance and crit change nothing.
    float GetHurtInfo(float distance, Wexlo::BodyType bodyType, bool isCrit) const;
    // The zone's critical factor when isCrit, else the plain one.
    float GetHurtScale(Wexlo::BodyType bodyType, bool isCrit) const;
    void Serialize(engine::Fields& f, const std::string& prefix);

    float attenuate = 1, fMaxHurtRange = 1, fMinHurtRange = 1;  // copied, read by no rule
    float head = 1, head_crit = 1, chest = 1, chest_crit = 1, shield = 1, shield_crit = 1;
    float limbs = 1, limbs_crit = 1, bunker = 1, bunker_crit = 1, barrel = 1, barrel_crit = 1;
    float energy_factor = 1;  // limb energy factor
    float hit_delay = 1;      // copied, read by no rule
};
