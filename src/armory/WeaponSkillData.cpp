/*
 * Joins a skill record to its table rows, going through the skill row to reach the item and weapon
 * rows, and builds top-level previews through the same Init.
 */
#include "armory/WeaponSkillData.h"

#include <string>

#include "core/Debug.h"
#include "data/DAO.h"

void WeaponSkillData::Init(WeaponSrvData record) {
    if (record.weapon_id == 0) return;
    weaponType = 1;
    // The record's weapon_id is looked up as a skill id here; the real weapon id comes from the
    // skill row, so that row must be read before the two that depend on it.
    skillbase = Wexlo::DAO<Wexlo::SkillBase>::GetById(record.weapon_id);
    propsCfg = skillbase ? Wexlo::DAO<Wexlo::Props>::GetById(skillbase->iItemResId) : nullptr;
    propsRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(record.rev_id);
    weaponInfo = skillbase ? Wexlo::DAO<Wexlo::WeaponInfo>::GetById(skillbase->weaponId) : nullptr;
    if (!weaponInfo) Debug::LogError("=======skill null id========" + std::to_string(record.weapon_id));
    weaponStar = Wexlo::DAO<Wexlo::WeaponStar>::GetById(record.star);
    // A skill weapon's grade is its own, not its revision's.
    weaponAppraise = Wexlo::DAO<Wexlo::WeaponAppraise>::GetById(record.appraise);
    props = record;
    // Cleared so that a record initialised a second time keeps no stats from before.
    power = {}, damage = {}, reload = {}, crit = {}, shotsPerSec = {};
    ammo = {}, accuracy = {}, penetrate = {}, recoil = {}, range = {};
    ChangeState();
}

std::shared_ptr<WeaponSkillData> WeaponSkillData::GetMaxLvWeaponDataWithId(int weaponId, int revId,
                                                                           int appraise) {
    const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weaponId);
    // A missing row falls to 0: without a weapon row the star is 0, and without a star row the
    // level is 0.
    const int star = info ? info->star_max : 0;
    const Wexlo::WeaponStar* top = Wexlo::DAO<Wexlo::WeaponStar>::GetById(star);
    const int lv = top ? top->weapon_lv_max : 0;
    auto skill = std::make_shared<WeaponSkillData>();
    skill->Init(PreviewRecord(weaponId, lv, star, revId, appraise, lv));
    return skill;
}
