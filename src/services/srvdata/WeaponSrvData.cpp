/*
 * Fills weapon and skill records from a database row or a JSON tree through one shared template.
 * Two overloads of the cell reader hide which source is used, and the configuration column's name
 * is what separates weapons from skills.
 */
#include "services/srvdata/WeaponSrvData.h"

#include <nlohmann/json.hpp>

#include "services/srvdata/RowValues.h"

namespace {

// The order must match the indexes of widgets, with one name for each of its six slots.
const char* kParts[] = {"lv_crit", "lv_rof", "lv_ammo", "lv_precise", "lv_penetrate", "lv_recoil"};

int RowInt_WeaponSrvData(const nlohmann::json& json, const char* column) {
    auto it = json.find(column);
    // Anything but a JSON number reads 0, including a number written as text. On a tree that is no
    // object, find returns end(), so each column reads 0.
    return it != json.end() && it->is_number() ? it->get<int>() : 0;
}

// Shares its name with the JSON reader so that FillFrom picks one by argument type.
int RowInt_WeaponSrvData(const Wexlo::RowMap& row, const char* column) {
    return srvdata::RowInt(row, column);
}

// Both sources name the same columns.
template <class Source>
void FillFrom(WeaponSrvData& r, const Source& source, const char* configColumn) {
    r.id = RowInt_WeaponSrvData(source, "id");
    r.weapon_id = RowInt_WeaponSrvData(source, configColumn);
    r.lv = RowInt_WeaponSrvData(source, "level");
    r.star = RowInt_WeaponSrvData(source, "star");
    r.exp = RowInt_WeaponSrvData(source, "exp");
    r.star_exp = RowInt_WeaponSrvData(source, "star_exp");
    r.appraise = RowInt_WeaponSrvData(source, "appraise");
    r.expire = RowInt_WeaponSrvData(source, "expire");
    r.locked = RowInt_WeaponSrvData(source, "locked");
    r.rev_id = RowInt_WeaponSrvData(source, "rev_id");
    // Also applies when the column is absent, since that reads 0 too.
    if (r.rev_id == 0) r.rev_id = 1011;
    r.create_time = RowInt_WeaponSrvData(source, "create_time");
    for (size_t i = 0; i < r.widgets.size(); ++i) r.widgets[i] = RowInt_WeaponSrvData(source, kParts[i]);
    r.equiped = RowInt_WeaponSrvData(source, "equiped");
}

}  // namespace

void WeaponSrvData::InitWithDB(const Wexlo::RowMap& row) {
    Fill(row, "weapon_id");
}

void WeaponSrvData::Fill(const Wexlo::RowMap& row, const char* configColumn) {
    FillFrom(*this, row, configColumn);
}

void WeaponSrvData::Fill(const nlohmann::json& json, const char* configColumn) {
    FillFrom(*this, json, configColumn);
}

WeaponSrvData WeaponSrvData::CreateWithSrvJsonData(const nlohmann::json& json) {
    WeaponSrvData record;
    record.Fill(json, "weapon_id");
    return record;
}

SkillSrvData SkillSrvData::CreateWithSrvJsonData(const nlohmann::json& json) {
    SkillSrvData record;
    record.Fill(json, "skill_id");
    return record;
}
