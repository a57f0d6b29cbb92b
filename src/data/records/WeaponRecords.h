/*
 * Gives each configuration table a record type with public fields and one column list. Columns
 * hands a visitor each listed column name together with the field it belongs to, so the same list
 * can serve a visitor that fills a record and one that reads it. Three records also hold a list
 * that is no column; Derive builds it from raw fields and has to run after those are filled. A
 * later change to a raw field does not reach the list until Derive runs again. Part rows are tied
 * to their weapon by an id packed from decimal digits.
 */
#pragma once
// Configuration records of weapons, their parts, stars and grades, the body equipment, and the
// heartbeat tables of the scope.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/SqlDataBase.h"

// The weapon kind (`WeaponInfo.type`).
enum class WeaponType { Rifle = 1, Snipe = 2, Rocket = 3, MachineGun = 4, Shotgun = 5, Pistol = 6, Kunai = 7 };
// The entries stand in enum order, so index i holds the kind with value i + 1: index 0 is Rifle
// (1) and index 6 is Kunai (7). The array does not follow the enum by itself; a new kind has to be
// added here too, or loops over the array pass it by.
inline constexpr WeaponType AllWeaponTypes[] = {WeaponType::Rifle,      WeaponType::Snipe,   WeaponType::Rocket,
                                                WeaponType::MachineGun, WeaponType::Shotgun, WeaponType::Pistol,
                                                WeaponType::Kunai};

// A weapon's six part levels, by index.
enum class E_PartType { Crit = 0, Rof = 1, Ammo = 2, PreCise = 3, Penetrate = 4, Recoil = 5 };

// Part types 1 to 5 seen as part models.
enum class WeaponPart { None = 0, Scoper = 1, Stock = 2, Clip = 3, Muzzle = 4, Barrel = 5 };

// The computed weapon properties; each names its base column in "WeaponInfo" and its growth column
// in "WeaponPartInfo".
enum class WeaponAttribute {
    // The base column is hurt; the growth column has the enumerator's own name.
    hurt_growth = 1,        // damage
    // Both tables use this very column name, as they do for effective_range and sights, so the
    // table alone tells the base value from the growth.
    muzzle_velocity = 2,
    accurate_growth = 3,    // accuracy
    recoil_growth = 4,
    clip_growth = 5,        // clip
    // The base column is reload_time, so cutting "_growth" off the name does not give it.
    reload_growth = 6,      // reload time
    effective_range = 7,
    sights = 8,             // scope field of view
    // The base column fire_speed holds seconds between shots, so a smaller value means faster
    // fire.
    fire_speed_growth = 9,  // fire interval
};

namespace Wexlo {

// One weapon kind. Its fields are columns except for chapterCanUse, which Derive works out. The id
// is not declared here and comes from the base class.
class WeaponInfo : public ConfigRecord<WeaponInfo> {
public:
    // A literal that the compiler does not compare with the class name, so renaming the class
    // leaves it unchanged.
    static constexpr std::string_view ClassName = "WeaponInfo";
    // The values start at 1, so the default s_type of 0 matches none of them.
    enum class E_SubType { Gold = 1, Diamond = 2, Vip = 3, Event = 4 };
    // Calls v once per column. S is deduced as const for a const record, which lets a reading
    // visitor and a filling one share the list. The comma operator runs the calls from left to
    // right, so the order written is the order visited. A field that is missing from the list
    // keeps its default whatever the table holds.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("type_desc", s.type_desc), v("prefab_name", s.prefab_name);
        v("name", s.name), v("desc", s.desc), v("status", s.status), v("star_min", s.star_min);
        v("star_max", s.star_max), v("fire", s.fire), v("fire_ratio", s.fire_ratio),
            v("appraise", s.appraise);
        v("s_type", s.s_type), v("buts_per_fire", s.buts_per_fire), v("buts_per_fire_2", s.buts_per_fire_2);
        v("gun_length", s.gun_length), v("gunbarrel_length", s.gunbarrel_length),
            v("gun_weight", s.gun_weight);
        v("gunbarrel_caliber", s.gunbarrel_caliber), v("muzzle_velocity", s.muzzle_velocity);
        v("effective_range", s.effective_range), v("sights", s.sights), v("hurt", s.hurt);
        v("hurt_growth", s.hurt_growth), v("part_hurt_growth", s.part_hurt_growth), v("crit", s.crit);
        v("crit_growth", s.crit_growth), v("reload_time", s.reload_time), v("reload_growth", s.reload_growth);
        v("accurate", s.accurate), v("accurate_growth", s.accurate_growth), v("clip", s.clip);
        v("talclip_factor", s.talclip_factor), v("clip_growth", s.clip_growth), v("fire_speed", s.fire_speed);
        v("fire_speed_growth", s.fire_speed_growth), v("fire_range", s.fire_range);
        v("fire_range_growth", s.fire_range_growth), v("penetrate", s.penetrate);
        v("penetrate_growth", s.penetrate_growth), v("recoil", s.recoil), v("recoil_growth", s.recoil_growth);
        v("cd_time", s.cd_time), v("camera_move_speed", s.camera_move_speed), v("breath_time", s.breath_time);
        v("breath_cd", s.breath_cd), v("realhurt", s.realhurt), v("skewing_y", s.skewing_y);
        v("skewing_x", s.skewing_x), v("skewing_k", s.skewing_k), v("isbolt", s.isbolt);
        v("chapter_id", s.chapter_id), v("colour", s.colour), v("chaptershow", s.chaptershow),
            v("push", s.push);
        v("firemax", s.firemax), v("cost_change", s.cost_change), v("u_type", s.u_type),
            v("bullet", s.bullet);
        v("isHide", s.isHide);
    }
    // chapterCanUse from chaptershow: "a" gives [a], "a-b" gives [a .. b].
    void Derive();

    // The default 0 is no WeaponType value, so a cast is meaningful only after the row has been
    // filled.
    int type = 0;  // WeaponType
    std::string type_desc, prefab_name, name, desc;
    int status = 0, star_min = 0, star_max = 0;
    int fire = 0;  // base power
    float fire_ratio = 0;
    // Text, as in WeaponAppraise, while the player's weapon row keeps an int under the same name.
    std::string appraise;
    int s_type = 0;  // E_SubType
    int buts_per_fire = 0, buts_per_fire_2 = 0;
    float gun_length = 0, gunbarrel_length = 0, gun_weight = 0, gunbarrel_caliber = 0;
    float muzzle_velocity = 0, effective_range = 0, sights = 0;
    float hurt = 0, hurt_growth = 0, part_hurt_growth = 0, crit = 0, crit_growth = 0;
    float reload_time = 0, reload_growth = 0;  // seconds
    float accurate = 0, accurate_growth = 0, clip = 0, talclip_factor = 0, clip_growth = 0;
    float fire_speed = 0, fire_speed_growth = 0;  // seconds between shots
    float fire_range = 0, fire_range_growth = 0, penetrate = 0, penetrate_growth = 0;
    float recoil = 0, recoil_growth = 0;
    float cd_time = 0, camera_move_speed = 0, breath_time = 0, breath_cd = 0;
    float realhurt = 0, skewing_y = 0, skewing_x = 0, skewing_k = 0;
    int isbolt = 0;
    // A float, while chapterCanUse and WeaponPush.chapter hold ints.
    float chapter_id = 0;
    std::string colour, chaptershow;
    int push = 0, firemax = 0, cost_change = 0, u_type = 0, bullet = 0, isHide = 0;
    // Ascending, without gaps or repeats: "2-4" gives 2, 3, 4. It is empty when chaptershow does
    // not begin with a number. As it is not in Columns, a visitor never meets it.
    std::vector<int> chapterCanUse;
};

// A plain row with nothing to derive, so it is complete once its columns are filled. The damage
// scales come in pairs, a plain column and one for crit.
class WeaponBulletInfo : public ConfigRecord<WeaponBulletInfo> {
public:
    static constexpr std::string_view ClassName = "WeaponBulletInfo";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("accu_divisor", s.accu_divisor), v("accu_offset", s.accu_offset);
        v("accu_max", s.accu_max), v("up_base", s.up_base), v("up_modifier", s.up_modifier),
            v("up_max", s.up_max);
        v("lateral_base", s.lateral_base), v("lateral_modifier", s.lateral_modifier);
        v("lateral_max", s.lateral_max), v("cross_delay", s.cross_delay);
        v("camera_shake_factor", s.camera_shake_factor), v("fpunch_damping", s.fpunch_damping);
        v("fpunch_spring_constant", s.fpunch_spring_constant), v("dir_change", s.dir_change);
        v("up_dirchange", s.up_dirchange), v("crosshair_shrink_speed", s.crosshair_shrink_speed);
        v("ignore_gunshake", s.ignore_gunshake), v("range_atten_factor", s.range_atten_factor);
        v("max_hurt_range", s.max_hurt_range), v("min_hurt_range", s.min_hurt_range);
        v("head_scale", s.head_scale), v("head_scale_crit", s.head_scale_crit),
            v("chest_scale", s.chest_scale);
        // The strings have to match the table's columns letter for letter. chrunk_scale here and
        // chunk_scale_crit in the next statement differ in spelling, so neither name can be formed
        // from the other.
        v("chest_scale_crit", s.chest_scale_crit), v("chrunk_scale", s.chrunk_scale);
        v("chunk_scale_crit", s.chunk_scale_crit), v("limb_scale", s.limb_scale);
        v("limb_scale_crit", s.limb_scale_crit), v("shield_scale", s.shield_scale);
        v("shield_scale_crit", s.shield_scale_crit), v("widget_scale", s.widget_scale);
        v("widget_scale_crit", s.widget_scale_crit), v("fCrosshairResetTime", s.fCrosshairResetTime);
        v("energy_factor", s.energy_factor), v("hit_delay", s.hit_delay);
    }
    // An int beside float neighbours: dividing another int by it drops the fraction, so one side
    // has to be a float where the fraction counts.
    int accu_divisor = 0;
    float accu_offset = 0, accu_max = 0, up_base = 0, up_modifier = 0, up_max = 0;
    float lateral_base = 0, lateral_modifier = 0, lateral_max = 0, cross_delay = 0;
    float camera_shake_factor = 0, fpunch_damping = 0, fpunch_spring_constant = 0;
    int dir_change = 0, up_dirchange = 0;
    float crosshair_shrink_speed = 0;
    int ignore_gunshake = 0;
    float range_atten_factor = 0;
    int max_hurt_range = 0, min_hurt_range = 0;
    float head_scale = 0, head_scale_crit = 0, chest_scale = 0, chest_scale_crit = 0;
    float chrunk_scale = 0, chunk_scale_crit = 0, limb_scale = 0, limb_scale_crit = 0;
    float shield_scale = 0, shield_scale_crit = 0, widget_scale = 0, widget_scale_crit = 0;
    float fCrosshairResetTime = 0, energy_factor = 0, hit_delay = 0;
};

// One part level: id = weapon id x 100 + part type x 10 + level.
class WeaponPartInfo : public ConfigRecord<WeaponPartInfo> {
public:
    static constexpr std::string_view ClassName = "WeaponPartInfo";
    // --- the part row id rule ---
    static constexpr int PartId(int weaponId, int partType, int level) {
        // Weapon 12, part type 3, level 4 gives 1200 + 30 + 4 = 1234. Part type and level own one
        // decimal digit each, so both must stay within 0 to 9. A level of 10 would carry over:
        // 1200 + 30 + 10 = 1240 reads back as type 4, level 0.
        return weaponId * 100 + partType * 10 + level;
    }
    // 1234 % 10 = 4. This and the next two undo PartId for ids that are not negative; a negative
    // id would give negative digits.
    static constexpr int LevelOf(int partId) { return partId % 10; }
    // The division comes first and drops the level digit: 1234 / 10 = 123, then 123 % 10 = 3.
    static constexpr int PartTypeOf(int partId) { return partId / 10 % 10; }
    // Integer division drops the type and level digits: 1234 / 100 = 12.
    static constexpr int WeaponOf(int partId) { return partId / 100; }
    // The same part one level up (no row exists above level 5).
    static constexpr int NextLevelId(int partId) { return partId + 1; }

    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("name", s.name), v("desc", s.desc), v("icon", s.icon), v("weapon_id", s.weapon_id);
        // "Level" has a capital L, unlike the other columns of this row.
        v("type", s.type), v("Level", s.Level), v("cost_type", s.cost_type), v("cost_gold", s.cost_gold);
        v("cost_gem", s.cost_gem), v("time", s.time), v("fire_growth", s.fire_growth);
        v("hurt_growth", s.hurt_growth), v("fire_speed_growth", s.fire_speed_growth);
        v("accurate_growth", s.accurate_growth), v("recoil_growth", s.recoil_growth);
        v("clip_growth", s.clip_growth), v("reload_growth", s.reload_growth), v("gun_length", s.gun_length);
        v("gunbarrel_length", s.gunbarrel_length), v("gun_weight", s.gun_weight);
        v("gunbarrel_caliber", s.gunbarrel_caliber), v("muzzle_velocity", s.muzzle_velocity);
        v("effective_range", s.effective_range), v("sights", s.sights);
    }
    std::string name, desc, icon;
    // These repeat what the id packs: row 1234 goes with weapon_id 12, type 3 and Level 4. They
    // are filled from their own columns and are not compared with the id here.
    int weapon_id = 0, type = 0, Level = 0;
    int cost_type = 0;  // 1 gold, 2 diamonds
    // 64 bits wide, unlike the int costs of EquipmentUpgrade, so totals must not pass through an
    // int.
    int64_t cost_gold = 0, cost_gem = 0;
    float time = 0;  // upgrade seconds; <= 0 immediate
    int fire_growth = 0;
    // These, with clip_growth, reload_growth, muzzle_velocity, effective_range and sights below,
    // carry the nine names of WeaponAttribute. A rename has to keep the enum, the field and the
    // column string in step.
    float hurt_growth = 0, fire_speed_growth = 0, accurate_growth = 0, recoil_growth = 0;
    float clip_growth = 0, reload_growth = 0;
    float gun_length = 0, gunbarrel_length = 0, gun_weight = 0, gunbarrel_caliber = 0;
    float muzzle_velocity = 0, effective_range = 0, sights = 0;
};

class WeaponStar : public ConfigRecord<WeaponStar> {
public:
    static constexpr std::string_view ClassName = "WeaponStar";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("weapon_lv_max", s.weapon_lv_max), v("lv_add_fire", s.lv_add_fire);
        v("part_add_fire", s.part_add_fire), v("fire_factor", s.fire_factor), v("hurt_factor", s.hurt_factor);
        v("part_factor", s.part_factor), v("exp", s.exp), v("star_exp", s.star_exp);
        v("promote_total_exp", s.promote_total_exp), v("promote_exp", s.promote_exp);
    }
    int weapon_lv_max = 0, lv_add_fire = 0, part_add_fire = 0;
    // The factors start at 0 and not at 1, so multiplying by a record that was never filled gives
    // 0 instead of leaving the value unchanged.
    float fire_factor = 0, hurt_factor = 0, part_factor = 0;
    int exp = 0, star_exp = 0, promote_total_exp = 0, promote_exp = 0;
};

// hurt_factor and fire_factor exist in WeaponStar as well; the two records hold them separately,
// and a change to one does not show in the other.
class WeaponAppraise : public ConfigRecord<WeaponAppraise> {
public:
    static constexpr std::string_view ClassName = "WeaponAppraise";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("appraise", s.appraise), v("appraise_ratio", s.appraise_ratio);
        v("hurt_factor", s.hurt_factor), v("fire_factor", s.fire_factor),
            v("decrease_Maxstar", s.decrease_Maxstar);
    }
    std::string appraise;
    float appraise_ratio = 0, hurt_factor = 0, fire_factor = 0;
    int decrease_Maxstar = 0;
};

class WeaponOff : public ConfigRecord<WeaponOff> {
public:
    static constexpr std::string_view ClassName = "WeaponOff";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The column "off" goes into offText and not into the vector of the same name, because the
        // table holds one joined text. Until Derive has split it, off stays empty.
        v("id", s.id), v("off", s.offText);
    }
    // off from the column's fractions joined by "|".
    void Derive();

    // "0.9|0.8" gives 0.9 and 0.8, and an empty text gives no values. The length depends on the
    // row, so an index has to be checked against size().
    std::vector<float> off;
    std::string offText;  // the column as stored
};

// A row offers up to two weapons. The table holds them flat as two column pairs, and Derive
// gathers them into weapons, so readers need not deal with unused pairs.
class WeaponPush : public ConfigRecord<WeaponPush> {
public:
    static constexpr std::string_view ClassName = "WeaponPush";
    // WeaponPush is the only record here that spells out a table name; it equals ClassName.
    static constexpr std::string_view TableName = "WeaponPush";
    // The values agree with victory turned into an int: false is Fail (0) and true is Victory (1).
    enum class E_PushType { Fail = 0, Victory = 1 };
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("chapter", s.chapter), v("victory", s.victory), v("force", s.force);
        v("interval", s.interval), v("level", s.level), v("probability", s.probability);
        v("weapon_1", s.weapon_1), v("discount_1", s.discount_1), v("weapon_2", s.weapon_2);
        v("discount_2", s.discount_2);
    }
    // weapons from the weapon/discount column pairs, leaving out weapon id 0.
    void Derive();

    int chapter = 0;
    bool victory = false;  // a row for wins
    bool force = false;    // a row for a weapon at least as strong as the stage asks
    int interval = 0, level = 0;
    float probability = 0;
    // Holds none, one or two entries. With weapon_1 = 0, weapon_2 = 7 and discount_2 = 0.5 the
    // list is just (7, 0.5), so the first entry need not come from weapon_1.
    std::vector<std::pair<int, float>> weapons;  // weapon id -> price factor, in column order
    // An id of 0 marks an unused pair, and its discount is then ignored.
    int weapon_1 = 0, weapon_2 = 0;
    float discount_1 = 0, discount_2 = 0;
};

// A weapon property shown in the armory's attribute rows.
class Attribute : public ConfigRecord<Attribute> {
public:
    static constexpr std::string_view ClassName = "Attribute";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("field", s.field), v("color", s.color), v("max_num", s.max_num), v("units", s.units);
    }
    std::string field;
    int color = 0;  // > 0: higher is better
    float max_num = 0;
    // The mark for no unit is the text "0" and not an empty text, so a test for emptiness misses
    // it. A record that was never filled has an empty text instead.
    std::string units;  // "0": none
};

// Shares user_type, type and lv with EquipmentUpgrade: this record holds the values of a level,
// the other one the costs. Both need the same three numbers to speak of the same piece.
class EquipmentLevel : public ConfigRecord<EquipmentLevel> {
public:
    static constexpr std::string_view ClassName = "EquipmentLevel";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("user_type", s.user_type), v("type", s.type), v("lv", s.lv), v("hp", s.hp);
        v("def", s.def), v("crit", s.crit), v("reload_speed", s.reload_speed), v("move_speed", s.move_speed);
        v("prop_cold", s.prop_cold), v("prop_strength", s.prop_strength), v("atk_interval", s.atk_interval);
        v("hurt_avoid", s.hurt_avoid), v("hit_ratio", s.hit_ratio);
    }
    int user_type = 0;  // 1 player, 2 mercenary
    int type = 0;       // equipment slot, 1-based
    int lv = 0, hp = 0, def = 0;
    float crit = 0, reload_speed = 0, move_speed = 0, prop_cold = 0;
    int prop_strength = 0;
    float atk_interval = 0;
    int hurt_avoid = 0;
    float hit_ratio = 0;
};

// The materials are five flat pairs, mat_id_ and need_ with the same ending. There is no list to
// loop over, so code that checks or takes materials has to name all five pairs, and a sixth would
// need its own fields and columns.
class EquipmentUpgrade : public ConfigRecord<EquipmentUpgrade> {
public:
    static constexpr std::string_view ClassName = "EquipmentUpgrade";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("user_type", s.user_type), v("type", s.type), v("lv", s.lv),
            v("cost_gold", s.cost_gold);
        v("cost_diamond", s.cost_diamond), v("mat_id_w", s.mat_id_w), v("need_w", s.need_w);
        v("mat_id_g", s.mat_id_g), v("need_g", s.need_g), v("mat_id_b", s.mat_id_b), v("need_b", s.need_b);
        v("mat_id_p", s.mat_id_p), v("need_p", s.need_p), v("mat_id_o", s.mat_id_o), v("need_o", s.need_o);
    }
    int user_type = 0, type = 0, lv = 0, cost_gold = 0, cost_diamond = 0;
    int mat_id_w = 0, need_w = 0, mat_id_g = 0, need_g = 0, mat_id_b = 0, need_b = 0;
    int mat_id_p = 0, need_p = 0, mat_id_o = 0, need_o = 0;
};

// Heartbeat values, read by position.
class Pulse : public ConfigRecord<Pulse> {
public:
    static constexpr std::string_view ClassName = "Pulse";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("value", s.value);
    }
    // As the position gives a row its meaning, inserting or removing a row shifts the ones after
    // it.
    int value = 0;
};

// The phases are stored one by one without a total, so the length of a full breath is their sum: 1
// + 0.5 + 1 + 0.5 makes 3 seconds.
class PulseEffect : public ConfigRecord<PulseEffect> {
public:
    static constexpr std::string_view ClassName = "PulseEffect";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("T1", s.T1), v("T2", s.T2), v("T3", s.T3), v("T4", s.T4),
            v("waggle_speed", s.waggle_speed);
    }
    float T1 = 0, T2 = 0, T3 = 0, T4 = 0;  // seconds of the four breathing phases
    float waggle_speed = 0;
};

// Has an int value as Pulse does, plus a float range; the two are separate types and lists.
class PulseVary : public ConfigRecord<PulseVary> {
public:
    static constexpr std::string_view ClassName = "PulseVary";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("value", s.value), v("range", s.range);
    }
    int value = 0;
    float range = 0;
};

}  // namespace Wexlo
