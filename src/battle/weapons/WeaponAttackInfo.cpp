/*
 * Copies a weapon's damage factors from its bullet row and looks them up by body zone. Until
 * InitWithWeaponBulletInfo runs, the factors are the defaults of 1 or whatever Serialize put
 * there; the row then overwrites them.
 */
#include "battle/weapons/WeaponAttackInfo.h"

#include <string>

#include "data/records/WeaponRecords.h"
#include "engine/core/Fields.h"

void WeaponAttackInfo::InitWithWeaponBulletInfo(const Wexlo::WeaponBulletInfo& info) {
    attenuate = info.range_atten_factor;
    fMaxHurtRange = static_cast<float>(info.max_hurt_range);
    fMinHurtRange = static_cast<float>(info.min_hurt_range);
    head = info.head_scale;
    head_crit = info.head_scale_crit;
    chest = info.chest_scale;
    chest_crit = info.chest_scale_crit;
    // The row uses other names for two zones: barrel comes from the chunk scales and bunker from
    // the widget scales.
    barrel = info.chrunk_scale;
    barrel_crit = info.chunk_scale_crit;
    limbs = info.limb_scale;
    limbs_crit = info.limb_scale_crit;
    shield = info.shield_scale;
    shield_crit = info.shield_scale_crit;
    bunker = info.widget_scale;
    bunker_crit = info.widget_scale_crit;
    energy_factor = info.energy_factor;
    hit_delay = info.hit_delay;
}

float WeaponAttackInfo::GetHurtInfo(float /*distance*/, Wexlo::BodyType bodyType, bool /*isCrit*/) const {
    // Passes false whatever the caller gave: with head 2 and head_crit 3, a critical head hit
    // yields 2 here but 3 from GetHurtScale.
    return GetHurtScale(bodyType, false);
}

float WeaponAttackInfo::GetHurtScale(Wexlo::BodyType bodyType, bool isCrit) const {
    using Wexlo::BodyType;
    switch (bodyType) {
        case BodyType::Head: return isCrit ? head_crit : head;
        case BodyType::Limb: return isCrit ? limbs_crit : limbs;
        case BodyType::Chest: return isCrit ? chest_crit : chest;
        case BodyType::Shield: return isCrit ? shield_crit : shield;
        case BodyType::Barrel: return isCrit ? barrel_crit : barrel;
        case BodyType::Bunker: return isCrit ? bunker_crit : bunker;
        // An unlisted zone yields 0, not the neutral 1.
        default: return 0;
    }
}

// The range fields and hit_delay are not serialized, so they stay at 1 until a bullet row is
// copied in.
void WeaponAttackInfo::Serialize(engine::Fields& f, const std::string& p) {
    f.Field(p + "head", head), f.Field(p + "head_crit", head_crit);
    f.Field(p + "chest", chest), f.Field(p + "chest_crit", chest_crit);
    f.Field(p + "shield", shield), f.Field(p + "shield_crit", shield_crit);
    f.Field(p + "limbs", limbs), f.Field(p + "limbs_crit", limbs_crit);
    f.Field(p + "bunker", bunker), f.Field(p + "bunker_crit", bunker_crit);
    f.Field(p + "barrel", barrel), f.Field(p + "barrel_crit", barrel_crit);
    f.Field(p + "energy_factor", energy_factor);
}
