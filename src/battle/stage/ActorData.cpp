/*
 * Turns unit and vehicle rows into the battle numbers of one actor at a given level. The level
 * helpers combine the spawn's level with the row's own, and the Fill methods apply base plus
 * growth, scale by the row's factors and copy the remaining columns. Health passes through the hp
 * setter, which sets the current and the default value together. Stagger data is filled by a
 * separate call.
 */
#include "battle/stage/ActorData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/records/ActorRecords.h"

namespace {
// Toward zero; content numbers beyond int's range stop at its ends instead of overflowing.
int Trunc(float v) {
    // Converting NaN to int is undefined, so it becomes 0.
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    // The largest int has no exact float and rounds up to 2147483648, so the test against it must
    // be >= to keep that value out of the cast.
    constexpr float hi = static_cast<float>(std::numeric_limits<int>::max());
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}
}  // namespace

int ActorData::EnemyLevel(int incLevel, int baseLevel) {
    int level = incLevel + baseLevel;
    // Only a sum of exactly 0 is replaced: 2 and -2 give 1, while 1 and -3 stay -2.
    return level == 0 ? 1 : level;
}

int ActorData::VehicleLevel(int level, int baseLevel) {
    return std::max(1, level + baseLevel);
}

void ActorData::FillFromBot(const Wexlo::BotBase& bb, const Wexlo::BotProp& bp, int L) {
    const float l = static_cast<float>(L);
    dbid = bb.id;
    name = bb.szDisplayName;
    icon = bb.icon;
    titleColor = bb.szTitle;
    level = L;
    // Growth counts from level 1, which has the base alone. With factor 1.5, base 100 and growth
    // 20, level 3 gives 1.5 * (100 + 40) = 210. The floor of 1 keeps a small factor from producing
    // a unit without health.
    hp(std::max(1, Trunc(bb.fHealthFactor * (bp.fBaseHP + bp.fGrowHP * (l - 1)))));
    // Unlike health, armour takes the full level, so level 1 already includes one growth step.
    armor = bp.fBaseArmor + bp.fGrowArmor * l;
    // The 1 comes off after the growth term; the level itself is not reduced.
    weaponDamage = Trunc(bb.fDamageFactor * (bp.fBaseDamage + bp.fGrowDamage * l - 1));
    skillPower = bp.fBaseSkillDamage + bp.fGrowSkillDamage * l;
    aiHitPercent = bp.fHitPercent * bb.fHitRateFactor;
    damagePercent = bp.fDamagePercent;
    energyFactor = bp.fEnergyFactor;
    rewardScoreFactor = bb.fRewardScoreFactor;
    fSkillPowerFactor = bb.fSkillPowerFactor;
    speed = bb.fMoveSpeed;
    speed2 = bb.fMoveSpeed2;
    CSpeed_health = bb.Speed_HealthFactor;
    tag = bb.iTag;
    headIcon = bb.szHeadIconID;
    iUnitype = bb.iUnitType;
    botWeaponIds = {bb.iMainWeaponResId};
    dropId = bb.iDropItemTableID;
    killDropId = bb.pkg_id;
    DropRate = bb.drop_rate;
    needBornAnim(bb.iPlaySpawnAnim == 1);
    BornAnimTime = bb.fSpawnAnimDuration;
    pulse_off = static_cast<float>(bb.pulse_off);
    stoic_hurt = bb.stoic_hurt;
    stoic_value1 = bb.stoic_value1;
    stoic_value2 = bb.stoic_value2;
    Color = bb.Color;
    clothes = bb.clothes;
    number = bb.number;
    head = bb.head;
    back = bb.back;
    contract_model = bb.contract_model;
    female = bb.female;
    heatBeHit = bb.heatBeHit;
    limbBeHit = bb.limbBeHit;
    chestBeHit = bb.chestBeHit;
    shieldBeHit = bb.shieldBeHit;
}

void ActorData::SetStrickFromBot(const Wexlo::BotBase& bb) {
    strick = StrickData{bb.iStrickType, bb.iStrickValue, bb.iStrickValueFactor, bb.iStrickDamageFactor,
                        bb.iStrickDuration};
    // The setter also stores the value as defaultST.
    st(bb.iStrickValue);
}

void ActorData::FillFromVehicle(const Wexlo::VehicleInfo& info, const Wexlo::VehicleBase& vb, int V) {
    id = info.id;
    name = info.szDisplayName;
    level = V;
    // Vehicles grow by the full level and have no floor of 1: base 500, growth 50 and level 2 give
    // 600 before the factor.
    hp(Trunc(info.fHealthFactor * static_cast<float>(vb.iBaseHP + V * vb.iGrowHP)));
    armor = static_cast<float>(vb.iBaseArmor + V * vb.iGrowArmor);
    aiHitPercent = info.fHitRateFactor * static_cast<float>(vb.iHitRate);
    weaponDamage = Trunc(info.fDamageFactor * static_cast<float>(vb.iBaseDamage + V * vb.iGrowDamage));
    speed = info.fMoveSpeed;
    tag = info.iTag;
    botWeaponIds = {info.iMainWeaponResId};
    carclothes = info.Clothes;
    speedUp = static_cast<float>(info.speedUp);
}
