#include "services/srvdata/WeaponSrvData.h"

#include <nlohmann/json.hpp>

#include "services/srvdata/RowValues.h"

#include "services/srvdata/RowValues.h"

namespace {

using srvdata::RowInt;

using srvdata::RowInt;

const char* kParts[] = {"lv_crit", "lv_rof", "lv_ammo", "lv_precise", "lv_penetrate", "lv_recoil"};

int RowInt(const nlohmann::json& json, const char* column) {
    auto it = json.find(column);
    return it != json.end() && it->is_number() ? it->get<int>() : 0;
}

// Both sources name the same columns.
template <class Source>
void FillFrom(WeaponSrvData& r, const Source& source, const char* configColumn) {
    r.id = RowInt(source, "id");
    r.weapon_id = RowInt(source, configColumn);
    r.lv = RowInt(source, "level");
    r.star = RowInt(source, "star");
    r.exp = RowInt(source, "exp");
    r.star_exp = RowInt(source, "star_exp");
    r.appraise = RowInt(source, "appraise");
    r.expire = RowInt(source, "expire");
    r.locked = RowInt(source, "locked");
    r.rev_id = RowInt(source, "rev_id");
    if (r.rev_id == 0) r.rev_id = 1011;
    r.create_time = RowInt(source, "create_time");
    for (size_t i = 0; i < r.widgets.size(); ++i) r.widgets[i] = RowInt(source, kParts[i]);
    r.equiped = RowInt(source, "equiped");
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
