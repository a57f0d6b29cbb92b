#pragma once
// Owned weapons and skill items as the inventory cache keeps them, read from their player rows.
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "data/RowMap.h"

class WeaponSrvData {
public:
    // Fills the record from a "player_weapon" row; a revision of 0 reads 1011.
    void InitWithDB(const Wexlo::RowMap& row);
    // The same from a JSON tree with the row's column names (nothing calls it).
    static WeaponSrvData CreateWithSrvJsonData(const nlohmann::json& json);
    WeaponSrvData DeepCopy() const { return *this; }

    int id = 0, weapon_id = 0, lv = 0, star = 0, exp = 0, star_exp = 0, appraise = 0;
    std::array<int, 6> widgets{};  // part levels: crit, rate of fire, ammo, precision, penetration, recoil
    int expire = 0, locked = 0, rev_id = 0, create_time = 0, equiped = 0;

protected:
    // The column that names the configuration id: "weapon_id", or "skill_id" for skill items.
    void Fill(const Wexlo::RowMap& row, const char* configColumn);
    void Fill(const nlohmann::json& json, const char* configColumn);
};

// A skill item: the weapon record filled from a "player_skill" row, "skill_id" into weapon_id.
class SkillSrvData : public WeaponSrvData {
public:
    void InitWithDB(const Wexlo::RowMap& row) { Fill(row, "skill_id"); }
    static SkillSrvData CreateWithSrvJsonData(const nlohmann::json& json);
    SkillSrvData DeepCopy() const { return *this; }
};
