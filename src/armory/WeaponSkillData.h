#pragma once
// A skill weapon the player owns (the item weapon of a battle skill), shaped like a weapon so the
// inventory holds it in the same map. It joins its rows but computes no stats.
#include <memory>

#include "armory/WeaponData.h"
#include "data/records/ActorRecords.h"

class WeaponSkillData : public WeaponData {
public:
    // The record is a skill record: its weapon_id holds the skill id. Nothing for skill id 0.
    void Init(WeaponSrvData record) override;
    // A preview at the weapon's top star and that star's level cap, every part at that level.
    static std::shared_ptr<WeaponSkillData> GetMaxLvWeaponDataWithId(int weaponId, int revId, int appraise);

    const Wexlo::SkillBase* skillbase = nullptr;  // the skill's row
};
