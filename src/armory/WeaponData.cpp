/*
 * Builds a weapon's full state from its server record and the data tables, and handles the
 * download of its model. Init looks up the rows, resets the stat holders, settles the equip state
 * and calls Refresh, which recomputes the stats from the current props; after a change to props,
 * Refresh must run again for the stats to follow. Most part-based figures go through PartRowSum,
 * which adds up table rows level by level. The previews make up a record and send it through the
 * same Init. The download methods share one downloader, and listeners can be attached only once it
 * exists.
 */
#include "armory/WeaponData.h"

#include <algorithm>
#include <cmath>

#include "armory/WeaponManager.h"
#include "armory/WeaponModleControler.h"
#include "core/Debug.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"

namespace {

using Wexlo::DAO;
using Wexlo::WeaponInfo;
using Wexlo::WeaponPartInfo;

constexpr int kFirstStatPart = 1;  // the crit part (0) counts only in the total of part levels
// Inclusive last part type, so the stat loops cover types 1 to 5. GetWeaponPartInfo also uses it
// as the number of slots.
constexpr int kLastPart = 5;

const WeaponPartInfo* RowById(int id) {
    return DAO<WeaponPartInfo>::GetById(id);
}

// The base column of a property in "WeaponInfo"; 0 for a number that names no property.
float BaseOf(const WeaponInfo& info, int property) {
    switch (static_cast<WeaponAttribute>(property)) {
        case WeaponAttribute::hurt_growth:
            return info.hurt;
        case WeaponAttribute::muzzle_velocity:
            return info.muzzle_velocity;
        case WeaponAttribute::accurate_growth:
            return info.accurate;
        case WeaponAttribute::recoil_growth:
            return info.recoil;
        case WeaponAttribute::clip_growth:
            return info.clip;
        case WeaponAttribute::reload_growth:
            return info.reload_time;
        case WeaponAttribute::effective_range:
            return info.effective_range;
        case WeaponAttribute::sights:
            return info.sights;
        case WeaponAttribute::fire_speed_growth:
            return info.fire_speed;
    }
    return 0;
}

// The growth column of a property in "WeaponPartInfo".
float GrowthOf(const WeaponPartInfo& row, int property) {
    // In this table muzzle_velocity, effective_range and sights bear the same names as the base
    // columns, but they are added once per part level like the columns ending in _growth.
    switch (static_cast<WeaponAttribute>(property)) {
        case WeaponAttribute::hurt_growth:
            return row.hurt_growth;
        case WeaponAttribute::muzzle_velocity:
            return row.muzzle_velocity;
        case WeaponAttribute::accurate_growth:
            return row.accurate_growth;
        case WeaponAttribute::recoil_growth:
            return row.recoil_growth;
        case WeaponAttribute::clip_growth:
            return row.clip_growth;
        case WeaponAttribute::reload_growth:
            return row.reload_growth;
        case WeaponAttribute::effective_range:
            return row.effective_range;
        case WeaponAttribute::sights:
            return row.sights;
        case WeaponAttribute::fire_speed_growth:
            return row.fire_speed_growth;
    }
    return 0;
}

bool IsKnownProperty(int property) {
    // Relies on the enumerators lying in one unbroken range between these two. An attribute added
    // outside it is refused, and its property reads as 0, until the bounds are moved.
    return property >= static_cast<int>(WeaponAttribute::hurt_growth) &&
           property <= static_cast<int>(WeaponAttribute::fire_speed_growth);
}

// Level 70 gives 0.7.
float LevelPercent(int lv) {
    return static_cast<float>(lv) / 100.0f;
}

}  // namespace

// --- building ---

void WeaponData::Init(WeaponSrvData record) {
    propsCfg = DAO<Wexlo::Props>::GetById(record.weapon_id);
    propsRev = DAO<Wexlo::PropsRev>::GetById(record.rev_id);
    weaponInfo = DAO<WeaponInfo>::GetById(record.weapon_id);
    _purchaseItem = DAO<Wexlo::PurchaseItem>::GetById(record.weapon_id);
    if (!weaponInfo) Debug::LogError("=========null weaponId====" + std::to_string(record.weapon_id));
    weaponStar = DAO<Wexlo::WeaponStar>::GetById(record.star);
    // The grade row comes through the revision row, not from the grade in the record, so a record
    // without a known revision has no appraise text.
    weaponAppraise = propsRev ? DAO<Wexlo::WeaponAppraise>::GetById(propsRev->appraise) : nullptr;
    props = record;
    // A second Init must start clean: Refresh gives damage no added value and WeaponFov no base
    // value, so old numbers would survive there.
    power = {}, damage = {}, Realdamage = {};
    reload = {}, crit = {}, shotsPerSec = {}, ammo = {}, accuracy = {}, penetrate = {};
    recoil = {}, range = {}, WeaponFov = {};
    weaponDataPartInfo = {};
    // Reads the equip code from props, so it has to follow the assignment above. Refresh likewise
    // needs props and weaponInfo in place.
    ChangeState();
    Refresh();
    // A missing table becomes an empty list. Only the int overload of CalcWeaponProperty searches
    // this list, so Refresh can run before it is loaded.
    li_PartInfo =
        DAO<WeaponPartInfo>::GetAllInfos("WeaponPartInfo").value_or(std::vector<const WeaponPartInfo*>{});
    weaponDataPartInfo.GetWeaponPartInfo(*this);
}

void WeaponData::Refresh() {
    _totalPartsLv = 0;
    // Counts index 0 as well, unlike the stat sums, which begin at kFirstStatPart.
    for (int level : props.widgets) _totalPartsLv += level;
    // Looked up again because the star in props may have changed since Init; the star's factor
    // feeds several calculators below.
    weaponStar = DAO<Wexlo::WeaponStar>::GetById(props.star);
    appraise = weaponAppraise ? weaponAppraise->appraise : std::string();
    // A record without its weapon row cannot be priced or shot: its stats stay at 0.
    if (!weaponInfo) return;
    name = weaponInfo->name;
    type = weaponInfo->type;
    s_type = weaponInfo->s_type;
    typeDesc = weaponInfo->type_desc;
    const int lv = props.lv;
    const WeaponInfo* info = weaponInfo;

    int base = 0, adv = 0;
    CalcWeaponPower(base, adv, info);
    power.SetBaseValue(base);
    power.SetAdvValue(adv);

    auto hurt = CalcWeaponHurt(info);
    damage.SetBaseValue(hurt.first);
    // The base value must be set first, since Value() is read here. Both sides are converted to
    // float, as an integer division would drop the fraction.
    damage.SetPercent(static_cast<float>(damage.Value()) / static_cast<float>(hurt.first + hurt.second));

    Realdamage.SetBaseValue(CalcWeaponRealHurt(info).first);

    // Generic because some calculators return pairs of int and others pairs of float. The
    // percentage is the weapon's level fraction, the same for each stat filled this way.
    auto fill = [lv](auto& holder, auto pair) {
        holder.SetBaseValue(pair.first);
        holder.SetAdvValue(pair.second);
        holder.SetPercent(LevelPercent(lv));
    };
    fill(reload, CalcWeaponReload(info));
    fill(crit, CalcWeaponCrit(info, lv));
    fill(shotsPerSec, CalcWeaponShotsPerSec(info));
    fill(ammo, CalcWeaponAmmo(info));
    fill(accuracy, CalcWeaponAccuracy(info, lv));
    fill(penetrate, CalcWeaponPenetrate(info));
    fill(recoil, CalcWeaponRecoil(info, lv));

    // The star bonus is already folded into the base value by CalcWeaponRange, so the added value
    // stays 0.
    range.SetBaseValue(CalcWeaponRange(info, lv));
    range.SetAdvValue(0);
    range.SetPercent(0);
    WeaponFov.SetAdvValue(CalcWeaponFOV(info));
}

// Rebuilds from a deep copy of the record, so the tables are read again and changes to the copy's
// props do not reach this weapon. The downloader and its listeners are not carried over.
std::shared_ptr<WeaponData> WeaponData::Clone() const {
    return Build(props.DeepCopy());
}

std::shared_ptr<WeaponData> WeaponData::Build(WeaponSrvData record) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->Init(std::move(record));
    return weapon;
}

void WeaponData::ChangeState() {
    equipState = WeaponEquipState::None;
    const int equiped = props.equiped;
    if (equiped == 1) equipState = WeaponEquipState::PlayerPrimary;
    if (equiped == 2) equipState = WeaponEquipState::PlayerSecondary;
    // Codes 1 and 2 are settled above and 0 means not equipped. From 3 up the code is compared
    // with the slots of the team row, so only then is the database asked.
    if (equiped < 3) return;
    auto rows = DataStore::Instance().Query("select * from player_team").value_or(Wexlo::Rows{});
    // Exactly one team row is expected; with none or several the weapon stays unequipped and the
    // error is logged.
    if (rows.size() != 1) {
        Debug::LogError("weaponData ChangeState player_team count=" + std::to_string(rows.size()) + " error");
        return;
    }
    auto slot = [&](const char* column) {
        // A missing column reads as 0, which cannot match, because the code is at least 3 here.
        int value = 0;
        if (auto it = rows.front().find(column); it != rows.front().end())
            Wexlo::Cell::ToInt32(it->second, value);
        return value;
    };
    if (equiped == slot("slot1"))
        equipState = WeaponEquipState::Lans1;
    else if (equiped == slot("slot2"))
        equipState = WeaponEquipState::Lans2;
    else if (equiped == slot("slot3"))
        equipState = WeaponEquipState::Lans3;
    else
        Debug::LogError("weaponData ChangeState slot error");
}

int WeaponData::_BulletType() const {
    // Needs the type that Refresh copies from the weapon row. Other weapons report None whatever
    // is stored for them.
    if (type != static_cast<int>(WeaponType::Shotgun)) return static_cast<int>(BulletType::None);
    // The choice is kept on the device by weapon id, not by inventory record, so two copies of one
    // shotgun share it. Without a stored choice it is Bomb.
    return engine::Settings::GetInt(std::to_string(props.weapon_id) + "SetBulletType",
                                    static_cast<int>(BulletType::Bomb));
}

void WeaponData::_BulletType(int bulletType) {
    engine::Settings::SetInt(std::to_string(props.weapon_id) + "SetBulletType", bulletType);
}

// --- parts ---

int WeaponData::PartLevel(int partType) const {
    // A part type outside the record's array counts as level 0 instead of reading past its end.
    return partType >= 0 && partType < static_cast<int>(props.widgets.size()) ? props.widgets[partType] : 0;
}

int WeaponData::GetCurrentPartId(E_PartType partType) const {
    const int t = static_cast<int>(partType);
    return WeaponPartInfo::PartId(props.weapon_id, t, PartLevel(t));
}

int WeaponData::GetPartLevel(E_PartType partType) const {
    return PartLevel(static_cast<int>(partType));
}

std::optional<Currency> WeaponData::GetPartUpdatedPrice(int partId) const {
    // No value means the part is already at the top level. That differs from an unset Currency,
    // which is returned when the row of the next level is missing.
    if (WeaponPartInfo::LevelOf(partId) > PartMaxLevel - 1) return std::nullopt;
    Currency price;
    // The price of an upgrade stands in the row of the level it leads to: going from 2 to 3 costs
    // what row 3 says.
    const WeaponPartInfo* next = RowById(WeaponPartInfo::NextLevelId(partId));
    if (!next) return price;
    price.PriceType = static_cast<::PriceType>(next->cost_type);
    if (next->cost_type == static_cast<int>(::PriceType::Diamond))
        price.Price = next->cost_gem;
    else if (next->cost_type == static_cast<int>(::PriceType::Gold))
        price.Price = next->cost_gold;
    return price;
}

std::optional<Currency> WeaponData::GetPartUpdatedPrice(E_PartType partType) const {
    return GetPartUpdatedPrice(GetCurrentPartId(partType));
}

void WeaponData::WeaponDataPartInfo::GetWeaponPartInfo(const WeaponData& weapondata) {
    for (int k = 0; k < kLastPart; ++k) {
        // Slots are counted from 0 and part types from 1, so type 3 goes to slot 2. A part without
        // a row leaves its slot as the reset in Init made it.
        const int partType = k + 1;
        const int id =
            WeaponPartInfo::PartId(weapondata.props.weapon_id, partType, weapondata.PartLevel(partType));
        if (const WeaponPartInfo* row = RowById(id)) CurrentWeaponDataPartInfoDict[k] = row;
    }
}

// --- order ---

int WeaponData::CompareTo(const WeaponData& other) const {
    const bool mine = equipState != WeaponEquipState::None;
    const bool theirs = other.equipState != WeaponEquipState::None;
    auto order = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
    // A negative result puts this weapon first, so equipped weapons lead the list, ordered among
    // themselves by equip state.
    if (mine != theirs) return mine ? -1 : 1;
    if (mine) return order(static_cast<int>(equipState), static_cast<int>(other.equipState));
    // Not equipped: the higher value first.
    if (int c = order(other.props.appraise, props.appraise)) return c;
    // Swapping the arguments makes the order descending: with 3 stars against 2, order(2, 3) is -1
    // and this weapon comes first. Each later key counts only when the earlier ones tie; copies
    // equal in every key compare as 0.
    if (int c = order(other.props.star, props.star)) return c;
    if (int c = order(other.props.lv, props.lv)) return c;
    if (int c = order(other.power.Value(), power.Value())) return c;
    return order(other.props.weapon_id, props.weapon_id);
}

// --- computed properties ---

template <class Sum, class Growth, class FindRow>
Sum WeaponData::PartRowSum(const WeaponInfo* info, Sum start, Growth growth, FindRow findRow, bool full) const {
    // The type of the start value fixes the type of the sum: 0 keeps fire power in whole numbers,
    // while a base column keeps fractions.
    Sum sum = start;
    if (!info) return sum;
    for (int t = kFirstStatPart; t <= kLastPart; ++t) {
        // The levels come from this weapon's record even when info is another weapon's row; with
        // full set they are ignored and each part runs to the top.
        const int top = full ? PartMaxLevel : PartLevel(t);
        // Each row holds only its own level's gain, so the levels below count too. A part at level
        // 3 with gains 2, 2 and 3 adds 7; level 0 adds nothing, and a missing row is skipped.
        for (int l = 1; l <= top; ++l) {
            if (const WeaponPartInfo* row = findRow(WeaponPartInfo::PartId(info->id, t, l)))
                sum += growth(*row);
        }
    }
    return sum;
}

const WeaponPartInfo* WeaponData::FindInPartList(int id) const {
    // A linear search, run once for each part level summed. Before Init the list is empty and
    // nothing is found.
    for (const WeaponPartInfo* row : li_PartInfo)
        if (row->id == id) return row;
    return nullptr;
}

// The argument type picks the overload: the enum looks rows up through the DAO, while a plain int
// searches the list loaded by Init.
float WeaponData::CalcWeaponProperty(const WeaponInfo* info, WeaponAttribute partid) const {
    const int property = static_cast<int>(partid);
    if (!info || !IsKnownProperty(property)) return 0;
    return PartRowSum(
        info, BaseOf(*info, property), [property](const WeaponPartInfo& r) { return GrowthOf(r, property); },
        RowById, false);
}

float WeaponData::CalcWeaponProperty(const WeaponInfo* info, int partid) const {
    if (!info || !IsKnownProperty(partid)) return 0;
    return PartRowSum(
        info, BaseOf(*info, partid), [partid](const WeaponPartInfo& r) { return GrowthOf(r, partid); },
        [this](int id) { return FindInPartList(id); }, false);
}

float WeaponData::CalcWeaponUpGradePor(const WeaponInfo* info, int proid, E_PartType part) const {
    // The cast selects the overload that works through the DAO, so this preview does not depend on
    // the list from Init.
    float value = CalcWeaponProperty(info, static_cast<WeaponAttribute>(proid));
    const int t = static_cast<int>(part);
    if (!info || PartLevel(t) > PartMaxLevel - 1) return value;
    // Raises only the chosen part by one level and leaves the others as they are. At the top
    // level, or without a next row, the current value is returned.
    if (const WeaponPartInfo* next = RowById(WeaponPartInfo::PartId(info->id, t, PartLevel(t) + 1)))
        value += GrowthOf(*next, proid);
    return value;
}

// The value with the five stat parts at top level, whatever the record holds.
float WeaponData::CalcWeaponFullPro(const WeaponInfo* info, int partid) const {
    if (!info || !IsKnownProperty(partid)) return 0;
    return PartRowSum(
        info, BaseOf(*info, partid), [partid](const WeaponPartInfo& r) { return GrowthOf(r, partid); }, RowById,
        true);
}

void WeaponData::CalcWeaponPower(int& Bpower, int& Apower, const WeaponInfo* info) const {
    Bpower = info ? info->fire : 0;
    // A null info gives 0 here too, since PartRowSum then returns its start value.
    Apower = PartRowSum(
        info, 0, [](const WeaponPartInfo& r) { return r.fire_growth; }, RowById, false);
}

float WeaponData::GetWeaponMaxPower(const WeaponInfo* info) const {
    // The weapon's own fire is included here, while CalcWeaponMaxPower compares only what the
    // parts add.
    if (!info) return 0;
    return static_cast<float>(
        info->fire + PartRowSum(
                         info, 0, [](const WeaponPartInfo& r) { return r.fire_growth; }, RowById, true));
}

float WeaponData::CalcWeaponMaxPower(const WeaponInfo* info) const {
    auto fire = [](const WeaponPartInfo& r) { return r.fire_growth; };
    // The share of the possible part power reached so far: 30 out of 120 gives 0.25. The casts
    // keep it from becoming an integer division.
    return static_cast<float>(PartRowSum(info, 0, fire, RowById, false)) /
           static_cast<float>(PartRowSum(info, 0, fire, RowById, true));
}

float WeaponData::CalcPartUpNum(const WeaponInfo*) const {
    int gained = 0;
    for (int t = kFirstStatPart; t <= kLastPart; ++t) gained += PartLevel(t);
    // Levels 3, 2, 0, 5 and 0 make 10, and 10 / 25 gives 0.4. Part 0 is not counted.
    return static_cast<float>(gained) / 25.0f;
}

int WeaponData::CalcPartUpPower(const WeaponData& _wp, int partid) const {
    // Level and weapon id are taken from the weapon passed in, not from this one. The result is
    // only the gain of the next level, and 0 once the part is at the top.
    const int level = _wp.PartLevel(partid);
    if (level > PartMaxLevel - 1) return 0;
    const WeaponPartInfo* next = RowById(WeaponPartInfo::PartId(_wp.props.weapon_id, partid, level + 1));
    return next ? next->fire_growth : 0;
}

void WeaponData::CalcWeaponWidgetsPower(float& widgetspower, const WeaponInfo* info) const {
    widgetspower = info ? static_cast<float>(info->fire) : 0;
}

// --- per-stat calculators ---

std::pair<int, int> WeaponData::CalcWeaponHurt(const WeaponInfo* info) const {
    // Converting to int cuts the fraction, so 52.8 becomes 52. The stat calculators from here on
    // that read columns directly need a non-null info; Refresh ensures this by returning early.
    return {static_cast<int>(info->hurt), static_cast<int>(info->hurt_growth)};
}

std::pair<int, int> WeaponData::CalcWeaponRealHurt(const WeaponInfo* info) const {
    return {static_cast<int>(info->realhurt), static_cast<int>(info->hurt_growth)};
}

std::pair<float, float> WeaponData::CalcWeaponReload(const WeaponInfo* info) const {
    // The property sum already contains the part gains, so the added value is 0.
    return {CalcWeaponProperty(info, WeaponAttribute::reload_growth), 0.0f};
}

std::pair<float, float> WeaponData::CalcWeaponCrit(const WeaponInfo* info, int lv) const {
    const float factor = weaponStar ? weaponStar->part_factor : 0.0f;
    // With crit 5, growth 0.1 and level 70 the base is 12; a star factor of 10 adds 1 more, kept
    // apart as the second value. Without a star row the factor is 0.
    return {info->crit + info->crit_growth * static_cast<float>(lv), factor * info->crit_growth};
}

std::pair<float, float> WeaponData::CalcWeaponShotsPerSec(const WeaponInfo* info) const {
    return {CalcWeaponProperty(info, WeaponAttribute::fire_speed_growth), 0.0f};
}

std::pair<int, int> WeaponData::CalcWeaponAmmo(const WeaponInfo* info) const {
    // The whole clip, base size included, goes into the added value. The fraction is cut after
    // summing, so 30 plus 2.5 gives 32.
    return {0, static_cast<int>(CalcWeaponProperty(info, WeaponAttribute::clip_growth))};
}

std::pair<float, float> WeaponData::CalcWeaponAccuracy(const WeaponInfo* info, int lv) const {
    const float factor = weaponStar ? weaponStar->part_factor : 0.0f;
    // The growth is the weapon row's own, taken per weapon level; part levels do not enter, unlike
    // in CalcWeaponProperty.
    return {info->accurate + info->accurate_growth * static_cast<float>(lv), factor * info->accurate_growth};
}

std::pair<float, float> WeaponData::CalcWeaponPenetrate(const WeaponInfo* info) const {
    const float factor = weaponStar ? weaponStar->part_factor : 0.0f;
    // Grows with the penetration part, not with the weapon level: penetrate 10, growth 2 and part
    // level 3 give 16.
    const float level = static_cast<float>(PartLevel(static_cast<int>(E_PartType::Penetrate)));
    return {info->penetrate + info->penetrate_growth * level, factor * info->penetrate_growth};
}

std::pair<float, float> WeaponData::CalcWeaponRecoil(const WeaponInfo* info, int lv) const {
    const float factor = weaponStar ? weaponStar->part_factor : 0.0f;
    return {info->recoil + info->recoil_growth * static_cast<float>(lv), factor * info->recoil_growth};
}

float WeaponData::CalcWeaponRange(const WeaponInfo* info, int lv) const {
    const float factor = weaponStar ? weaponStar->part_factor : 0.0f;
    // The star factor acts like extra levels: range 50, factor 2, level 10 and growth 0.5 give 50
    // + 12 * 0.5 = 56.
    return info->fire_range + (factor + static_cast<float>(lv)) * info->fire_range_growth;
}

float WeaponData::CalcWeaponFOV(const WeaponInfo* info) const {
    return CalcWeaponProperty(info, WeaponAttribute::sights);
}

// --- previews ---

WeaponSrvData WeaponData::PreviewRecord(int weaponId, int lv, int star, int revId, int appraiseGrade,
                                        int partLevel) {
    WeaponSrvData record;
    record.weapon_id = weaponId;
    record.lv = lv;
    record.star = star;
    record.rev_id = revId;
    record.appraise = appraiseGrade;
    // Sets the same level at every index, the crit part included. Fields not named here, such as
    // the inventory id and the equip code, keep their defaults.
    record.widgets.fill(partLevel);
    return record;
}

std::shared_ptr<WeaponData> WeaponData::GetTutorialWeaponData(int weaponId) {
    return Build(PreviewRecord(weaponId, 70, 1, 1101, 1, 3));
}

std::shared_ptr<WeaponData> WeaponData::GetMaxLevelWeaponData(int weaponId) {
    auto weapon = Build(PreviewRecord(weaponId, 70, 1, 1101, 1, PartMaxLevel));
    // The download listeners are ignored while there is no downloader, so it is created before the
    // weapon is handed out.
    weapon->InitWeaponDown();
    return weapon;
}

std::shared_ptr<WeaponData> WeaponData::GetWeaponDataWithId(int weaponId, int revId) {
    const Wexlo::PropsRev* rev = DAO<Wexlo::PropsRev>::GetById(revId);
    // An unknown revision gives a weapon of level 0 without stars or part levels.
    return Build(PreviewRecord(weaponId, rev ? rev->level : 0, rev ? rev->star : 0, revId, 0,
                               rev ? rev->widget_level : 0));
}

std::shared_ptr<WeaponData> WeaponData::GetMaxLvWeaponDataWithId(int weaponId, int revId, int appraiseGrade) {
    const WeaponInfo* info = DAO<WeaponInfo>::GetById(weaponId);
    const int star = info ? info->star_max : 0;
    const Wexlo::WeaponStar* top = DAO<Wexlo::WeaponStar>::GetById(star);
    // The cap is found in two steps, from the weapon's highest star to that star's row; if either
    // row is missing the level is 0.
    const int lv = top ? top->weapon_lv_max : 0;
    // The part table stops at level 5 while a star's level cap runs higher.
    return Build(PreviewRecord(weaponId, lv, star, revId, appraiseGrade, std::min(lv, PartMaxLevel)));
}

std::shared_ptr<WeaponData> WeaponData::GetTargetRangeWeaponData() {
    const WeaponInfo* pick = WeaponManager::Instance().GetDailyMissionRecomandWeapon();
    const int weaponId = pick ? pick->id : 0;
    WeaponSrvData record = PreviewRecord(weaponId, 70, 1, 1101, 1, PartMaxLevel);
    // Here the record also gets an inventory id, equal to the weapon id; the other previews leave
    // it at its default.
    record.id = weaponId;
    auto weapon = Build(record);
    weapon->InitWeaponDown();
    return weapon;
}

int WeaponData::GetWeaponColorWithStarLv(int starLv) {
    const Wexlo::WeaponAppraise* grade = DAO<Wexlo::WeaponAppraise>::GetById(starLv);
    // The row serves only to confirm that the grade exists. Grades 1 to 3 map to themselves, 4 to
    // 6 and 5 to 10; an unknown grade gives 0.
    switch (grade ? grade->id : 0) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 6;
        case 5:
            return 10;
        default:
            return 0;
    }
}

// --- content download ---

void WeaponData::InitWeaponDown() {
    // Replaces any earlier downloader, and listeners attached to that one do not move to the new
    // one.
    downloader = std::make_shared<FrameWork::HotUpdate::MultiDownloader>(
        weaponInfo ? weaponInfo->prefab_name : std::string(), FrameWork::HotUpdate::DownLoadType::Weapon);
}

namespace {
bool IsBuiltInModel(const std::string& prefabName) {
    // For these two models no file is looked for and no download is queued.
    return prefabName == "M24" || prefabName == "SVD";
}
bool ModelFileExists(const std::string& prefabName) {
    return FrameWork::HotUpdate::HUtils::HasFile(WeaponModleControler::BundlePath(prefabName));
}
}  // namespace

bool WeaponData::IsWeaponDownloaded() const {
    // This device setting makes any weapon count as present. StartWeaponDown does not consult it
    // and still checks the file.
    if (engine::Settings::GetInt("TestGun", 0) == 1) return true;
    const std::string prefab = weaponInfo ? weaponInfo->prefab_name : std::string();
    return IsBuiltInModel(prefab) || ModelFileExists(prefab);
}

WeaponData::Downloader WeaponData::StartWeaponDown() {
    if (!downloader) InitWeaponDown();
    if (downloader->isDownloading) return downloader;
    const std::string prefab = weaponInfo ? weaponInfo->prefab_name : std::string();
    // The downloader is returned even when nothing has to be fetched, so callers always get a
    // non-null one.
    if (IsBuiltInModel(prefab) || ModelFileExists(prefab)) return downloader;
    auto& manager = FrameWork::HotUpdate::DownloadMgr::Instance();
    auto& queue = manager.DownloadQueue;
    // Compares the pointer, not the model name: repeated calls on this weapon queue it once, but
    // another WeaponData has a downloader of its own.
    if (std::find(queue.begin(), queue.end(), downloader) == queue.end()) {
        queue.push_back(downloader);
        manager.TestDownloadQueue.push_back(downloader);
    }
    return downloader;
}

namespace {
// The listener rule of the progress and network notices: one listener at a time.
void RegisterOne_WeaponData(WeaponData::DownloadCallback& remembered,
                            engine::Event<const std::string&>& notice,
                            const WeaponData::DownloadCallback& callback) {
    // The remembered callback acts as the lock: while one is set, a further listener is silently
    // dropped.
    if (remembered) return;
    remembered = callback;
    notice += callback;
}
void UnregisterRemembered(WeaponData::DownloadCallback& remembered, engine::Event<const std::string&>& notice,
                          const WeaponData::DownloadCallback& callback) {
    if (!remembered) return;
    // Removes the callback passed in, not the remembered one, so callers must pass the same
    // callback they registered. Clearing the memory then frees the place for the next listener.
    notice -= callback;
    remembered = {};
}
}  // namespace

void WeaponData::RegistrationDownLoad(const DownloadCallback& weaponloadingCallback) {
    // Does nothing before InitWeaponDown or StartWeaponDown has made the downloader, so a page has
    // to call one of them first.
    if (downloader)
        RegisterOne_WeaponData(_WeaponloadingCallback, downloader->OnDownLoading, weaponloadingCallback);
}

void WeaponData::UnRegistrationDownLoad(const DownloadCallback& weaponloadingCallback) {
    if (downloader)
        UnregisterRemembered(_WeaponloadingCallback, downloader->OnDownLoading, weaponloadingCallback);
}

void WeaponData::RegistrationDownLoadComplete(const DownloadCallback& weaponloadCompleteCallback) {
    if (!downloader) return;
    // Every page that waits for the model hears the success; the first one is remembered.
    downloader->OnDownloadSuccess += weaponloadCompleteCallback;
    if (!_WeaponloadCompleteCallback) _WeaponloadCompleteCallback = weaponloadCompleteCallback;
}

void WeaponData::UnRegistrationDownLoadComplete(const DownloadCallback& weaponloadCompleteCallback) {
    if (downloader)
        UnregisterRemembered(_WeaponloadCompleteCallback, downloader->OnDownloadSuccess,
                             weaponloadCompleteCallback);
}

void WeaponData::RegistrationDownloadNetFail(const DownloadCallback& NetFaill) {
    // The slow-network notice has its own remembered callback, so its listener does not compete
    // with the one for progress.
    if (downloader) RegisterOne_WeaponData(_WeaponloadFailCallback, downloader->OnNetWorkTooLower, NetFaill);
}

void WeaponData::UnRegistrationDownloadNetFail(const DownloadCallback& NetFaill) {
    if (downloader) UnregisterRemembered(_WeaponloadFailCallback, downloader->OnNetWorkTooLower, NetFaill);
}

void WeaponData::RegistrationDownloadNetNormal(const DownloadCallback& NetNormalCallback) {
    // Separate again from the slow-network slot: a page that wants to hear of both the trouble and
    // the recovery registers twice and must unregister twice.
    if (downloader)
        RegisterOne_WeaponData(_WeaponloadNromalCallback, downloader->OnNetWorkNormal, NetNormalCallback);
}

void WeaponData::UnRegistrationDownloadNetNormal(const DownloadCallback& NetNormalCallback) {
    if (downloader)
        UnregisterRemembered(_WeaponloadNromalCallback, downloader->OnNetWorkNormal, NetNormalCallback);
}
