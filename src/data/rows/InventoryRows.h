/*
 * Holds what a player owns and has equipped as rows of integers, one class for each table. A row
 * is filled and written through its Columns list, while game code goes through pairs of overloads:
 * without an argument they read a field, with one they set it. The setters only assign their own
 * field; they check no range, update no related field and save nothing. Rules that span several
 * fields or rows are therefore up to the caller. The classes share a base template but no common
 * row type, so a column added to one has to be added by hand to any other that needs it.
 */
#pragma once
// Player rows of inventory and loadout: weapons, skills, items, force, team and mercenaries.
// Each class lists its columns once, in row-text order; the fill and the row text follow from it.
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

// Table "player_weapon": one row per owned weapon kind (id = weapon_id).
class T_PlayerWeapon : public Wexlo::PlayerRow<T_PlayerWeapon> {
public:
    // Names the class and not the table player_weapon.
    static constexpr std::string_view ClassName = "T_PlayerWeapon";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // Columns is a member, so it can reach the private fields and pass them to a visitor that
        // could not. A new column needs a line at its right place here as well as a field and its
        // accessors; without the line it is neither filled nor written.
        v("id", s.id_);
        v("player_id", s.player_id_);
        v("weapon_id", s.weapon_id_);
        v("star", s.star_);
        // The level of the weapon itself; the lv_ columns below are the levels of its parts and
        // are counted apart from it.
        v("level", s.level_);
        v("exp", s.exp_);
        v("star_exp", s.star_exp_);
        v("appraise", s.appraise_);
        // The six part levels follow the order of E_PartType, from Crit (0) to Recoil (5). They
        // are separate columns and not an array, so code that has a part type number must choose
        // the matching column itself.
        v("lv_crit", s.lv_crit_);
        v("lv_rof", s.lv_rof_);
        v("lv_ammo", s.lv_ammo_);
        v("lv_precise", s.lv_precise_);
        v("lv_penetrate", s.lv_penetrate_);
        v("lv_recoil", s.lv_recoil_);
        v("rev_id", s.rev_id_);
        v("create_time", s.create_time_);
        v("locked", s.locked_);
        v("equiped", s.equiped_);
        v("expire", s.expire_);
        // The six times use the same part order as the levels but come after expire: crit_time is
        // column 20 and lv_crit column 9, so a part's time stands 11 places after its level.
        v("crit_time", s.crit_time_);
        v("rof_time", s.rof_time_);
        v("ammo_time", s.ammo_time_);
        v("precise_time", s.precise_time_);
        v("penetrate_time", s.penetrate_time_);
        v("recoil_time", s.recoil_time_);
    }

    // --- columns ---
    int id() const { return id_; }
    // Does not touch weapon_id. As the two are equal in this table, a new row needs both id(v) and
    // weaponId(v).
    void id(int v) { id_ = v; }
    int playerId() const { return player_id_; }
    void playerId(int v) { player_id_ = v; }
    int weaponId() const { return weapon_id_; }
    void weaponId(int v) { weapon_id_ = v; }
    int star() const { return star_; }
    void star(int v) { star_ = v; }
    int level() const { return level_; }
    void level(int v) { level_ = v; }
    int exp() const { return exp_; }
    void exp(int v) { exp_ = v; }
    int starExp() const { return star_exp_; }
    void starExp(int v) { star_exp_ = v; }
    int appraise() const { return appraise_; }
    // Takes a number, whereas the configuration records hold appraise as text, so the two cannot
    // be compared directly.
    void appraise(int v) { appraise_ = v; }
    int lvCrit() const { return lv_crit_; }
    // Changes the level only; the matching time is set by Crit_time. The other five parts are
    // split in the same way.
    void lvCrit(int v) { lv_crit_ = v; }
    int lvRof() const { return lv_rof_; }
    void lvRof(int v) { lv_rof_ = v; }
    int lvAmmo() const { return lv_ammo_; }
    void lvAmmo(int v) { lv_ammo_ = v; }
    int lvPrecise() const { return lv_precise_; }
    void lvPrecise(int v) { lv_precise_ = v; }
    int lvPenetrate() const { return lv_penetrate_; }
    void lvPenetrate(int v) { lv_penetrate_ = v; }
    int lvRecoil() const { return lv_recoil_; }
    void lvRecoil(int v) { lv_recoil_ = v; }
    int revId() const { return rev_id_; }
    void revId(int v) { rev_id_ = v; }
    int createTime() const { return create_time_; }
    // The time is an int. A wider time value is narrowed without an error when passed in, so it
    // has to fit first.
    void createTime(int v) { create_time_ = v; }
    int locked() const { return locked_; }
    // An int and not a bool, so values other than 0 and 1 are stored as given; equiped behaves the
    // same.
    void locked(int v) { locked_ = v; }
    int equiped() const { return equiped_; }
    void equiped(int v) { equiped_ = v; }
    int expire() const { return expire_; }
    void expire(int v) { expire_ = v; }
    int Crit_time() const { return crit_time_; }
    // The time accessors are written Crit_time, with a capital and an underscore, unlike lvCrit
    // for the level of the same part.
    void Crit_time(int v) { crit_time_ = v; }
    int Rof_time() const { return rof_time_; }
    void Rof_time(int v) { rof_time_ = v; }
    int Ammo_time() const { return ammo_time_; }
    void Ammo_time(int v) { ammo_time_ = v; }
    int Precise_time() const { return precise_time_; }
    void Precise_time(int v) { precise_time_ = v; }
    int Penetrate_time() const { return penetrate_time_; }
    void Penetrate_time(int v) { penetrate_time_ = v; }
    int Recoil_time() const { return recoil_time_; }
    void Recoil_time(int v) { recoil_time_ = v; }

private:
    // The fields all start at 0, so a row that was just created belongs to player 0 and weapon 0
    // until both are set.
    int id_ = 0;
    int player_id_ = 0;
    int weapon_id_ = 0;
    int star_ = 0;
    int level_ = 0;
    int exp_ = 0;
    int star_exp_ = 0;
    int appraise_ = 0;
    int lv_crit_ = 0;
    int lv_rof_ = 0;
    int lv_ammo_ = 0;
    int lv_precise_ = 0;
    int lv_penetrate_ = 0;
    int lv_recoil_ = 0;
    int rev_id_ = 0;
    int create_time_ = 0;
    int locked_ = 0;
    int equiped_ = 0;
    int expire_ = 0;
    int crit_time_ = 0;
    int rof_time_ = 0;
    int ammo_time_ = 0;
    int precise_time_ = 0;
    int penetrate_time_ = 0;
    int recoil_time_ = 0;
};

// Table "player_skill": one row per owned skill weapon (id = skill_id).
class T_PlayerSkill : public Wexlo::PlayerRow<T_PlayerSkill> {
public:
    // Has the same shape as the weapon row but is an unrelated type: a function that takes one
    // does not accept the other, and shared logic needs a template.
    static constexpr std::string_view ClassName = "T_PlayerSkill";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The same columns in the same order as in T_PlayerWeapon up to expire, with skill_id in
        // place of weapon_id. The six part times are absent, so a skill row has 19 columns where a
        // weapon row has 25.
        v("id", s.id_);
        v("player_id", s.player_id_);
        v("skill_id", s.skill_id_);
        v("star", s.star_);
        v("level", s.level_);
        v("exp", s.exp_);
        v("star_exp", s.star_exp_);
        v("appraise", s.appraise_);
        // The part levels have no time columns beside them here, so code that handles a weapon's
        // part times cannot be reused for a skill row.
        v("lv_crit", s.lv_crit_);
        v("lv_rof", s.lv_rof_);
        v("lv_ammo", s.lv_ammo_);
        v("lv_precise", s.lv_precise_);
        v("lv_penetrate", s.lv_penetrate_);
        v("lv_recoil", s.lv_recoil_);
        v("rev_id", s.rev_id_);
        v("create_time", s.create_time_);
        v("locked", s.locked_);
        v("equiped", s.equiped_);
        v("expire", s.expire_);
    }

    // --- columns ---
    int id() const { return id_; }
    // Sets id alone. A new row needs skillId(v) with the same value, as this table keeps the two
    // equal.
    void id(int v) { id_ = v; }
    int playerId() const { return player_id_; }
    void playerId(int v) { player_id_ = v; }
    int skillId() const { return skill_id_; }
    void skillId(int v) { skill_id_ = v; }
    int star() const { return star_; }
    void star(int v) { star_ = v; }
    int level() const { return level_; }
    void level(int v) { level_ = v; }
    int exp() const { return exp_; }
    void exp(int v) { exp_ = v; }
    int starExp() const { return star_exp_; }
    void starExp(int v) { star_exp_ = v; }
    int appraise() const { return appraise_; }
    void appraise(int v) { appraise_ = v; }
    int lvCrit() const { return lv_crit_; }
    void lvCrit(int v) { lv_crit_ = v; }
    int lvRof() const { return lv_rof_; }
    void lvRof(int v) { lv_rof_ = v; }
    int lvAmmo() const { return lv_ammo_; }
    void lvAmmo(int v) { lv_ammo_ = v; }
    int lvPrecise() const { return lv_precise_; }
    void lvPrecise(int v) { lv_precise_ = v; }
    int lvPenetrate() const { return lv_penetrate_; }
    void lvPenetrate(int v) { lv_penetrate_ = v; }
    int lvRecoil() const { return lv_recoil_; }
    void lvRecoil(int v) { lv_recoil_ = v; }
    int revId() const { return rev_id_; }
    void revId(int v) { rev_id_ = v; }
    int createTime() const { return create_time_; }
    void createTime(int v) { create_time_ = v; }
    int locked() const { return locked_; }
    void locked(int v) { locked_ = v; }
    int equiped() const { return equiped_; }
    void equiped(int v) { equiped_ = v; }
    int expire() const { return expire_; }
    void expire(int v) { expire_ = v; }

private:
    // The fields start at 0 here too, so id and skill_id agree in an empty row but name no skill
    // yet.
    int id_ = 0;
    int player_id_ = 0;
    int skill_id_ = 0;
    int star_ = 0;
    int level_ = 0;
    int exp_ = 0;
    int star_exp_ = 0;
    int appraise_ = 0;
    int lv_crit_ = 0;
    int lv_rof_ = 0;
    int lv_ammo_ = 0;
    int lv_precise_ = 0;
    int lv_penetrate_ = 0;
    int lv_recoil_ = 0;
    int rev_id_ = 0;
    int create_time_ = 0;
    int locked_ = 0;
    int equiped_ = 0;
    int expire_ = 0;
};

// Table "player_consumable": battle consumables held, with the item-skill slot they fill.
class T_PlayerConsumable : public Wexlo::PlayerRow<T_PlayerConsumable> {
public:
    static constexpr std::string_view ClassName = "T_PlayerConsumable";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // There is no id column, unlike in the weapon and skill rows: player_id and prop_id
        // together tell whose item the row counts.
        v("player_id", s.player_id_);
        v("prop_id", s.prop_id_);
        v("count", s.count_);
        // Kept apart from equiped_count: one tells the slot, the other an amount, and neither
        // follows from count.
        v("equiped", s.equiped_);
        v("equiped_count", s.equiped_count_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    // The accessors of the item rows are written with a capital, Player_id and Count, where the
    // weapon and skill rows use playerId.
    void Player_id(int v) { player_id_ = v; }
    int Prop_id() const { return prop_id_; }
    void Prop_id(int v) { prop_id_ = v; }
    int Count() const { return count_; }
    // Changes the held amount alone. With 5 held and EquipedCount at 3, Count(0) leaves 3
    // equipped, so the caller has to lower that as well.
    void Count(int v) { count_ = v; }
    int Equiped() const { return equiped_; }
    // Setting a slot does not free it in other rows. When an item takes over a slot, the row that
    // held it needs its own call.
    void Equiped(int v) { equiped_ = v; }
    int EquipedCount() const { return equiped_count_; }
    void EquipedCount(int v) { equiped_count_ = v; }

private:
    int player_id_ = 0;
    int prop_id_ = 0;
    int count_ = 0;
    int equiped_ = 0;
    int equiped_count_ = 0;
};

// Table "player_material": materials held.
class T_PlayerMaterial : public Wexlo::PlayerRow<T_PlayerMaterial> {
public:
    static constexpr std::string_view ClassName = "T_PlayerMaterial";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // Materials, fragments and decorations list the same three columns in the same order.
        // Their row texts look alike, and only the class tells which kind of item is counted.
        v("player_id", s.player_id_);
        v("prop_id", s.prop_id_);
        v("count", s.count_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Prop_id() const { return prop_id_; }
    void Prop_id(int v) { prop_id_ = v; }
    int Count() const { return count_; }
    // Stores a total and does not add. With 5 held, a gain of 3 is Count(Count() + 3), which
    // stores 8.
    void Count(int v) { count_ = v; }

private:
    int player_id_ = 0;
    int prop_id_ = 0;
    int count_ = 0;
};

// Table "player_fragment": fragments held.
class T_PlayerFragment : public Wexlo::PlayerRow<T_PlayerFragment> {
public:
    static constexpr std::string_view ClassName = "T_PlayerFragment";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // Kept as a type of its own despite the equal columns, so a fragment row cannot be passed
        // by mistake where a material row is expected.
        v("player_id", s.player_id_);
        v("prop_id", s.prop_id_);
        v("count", s.count_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Prop_id() const { return prop_id_; }
    void Prop_id(int v) { prop_id_ = v; }
    int Count() const { return count_; }
    // There is no floor at 0: with 1 held, Count(Count() - 2) stores -1, so the amount has to be
    // checked before it is spent.
    void Count(int v) { count_ = v; }

private:
    int player_id_ = 0;
    int prop_id_ = 0;
    int count_ = 0;
};

// Table "player_decoration": decorations held.
class T_PlayerDecoration : public Wexlo::PlayerRow<T_PlayerDecoration> {
public:
    static constexpr std::string_view ClassName = "T_PlayerDecoration";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // A decoration row has no equipped column, so it tells how many are held but not whether
        // one is in use.
        v("player_id", s.player_id_);
        v("prop_id", s.prop_id_);
        v("count", s.count_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Prop_id() const { return prop_id_; }
    void Prop_id(int v) { prop_id_ = v; }
    int Count() const { return count_; }
    void Count(int v) { count_ = v; }

private:
    int player_id_ = 0;
    int prop_id_ = 0;
    int count_ = 0;
};

// Table "player_force": the player's loadout, one row per player.
class T_PlayerForce : public Wexlo::PlayerRow<T_PlayerForce> {
public:
    static constexpr std::string_view ClassName = "T_PlayerForce";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // With one row per player, player_id is enough to find the row, and no id column is
        // needed.
        v("player_id", s.player_id_);
        v("primary", s.primary_);
        v("secondary", s.secondary_);
        v("lv_helmet", s.lv_helmet_);
        v("lv_vest", s.lv_vest_);
        v("lv_uniform", s.lv_uniform_);
        v("lv_boot", s.lv_boot_);
        v("lv_glove", s.lv_glove_);
        // tertiary stands after the five equipment levels and not next to primary and secondary.
        // Moving it up would shift the levels in the row text.
        v("tertiary", s.tertiary_);
        v("primaryskill", s.primaryskill_);
        v("secondaryskill", s.secondaryskill_);
        v("tertiaryskill", s.tertiaryskill_);
    }

    // --- columns ---
    int PlayerId() const { return player_id_; }
    void PlayerId(int v) { player_id_ = v; }
    int PrimaryWeapon() const { return primary_; }
    // The accessor says PrimaryWeapon where the column is primary. The third weapon is plain
    // Tertiary, and the skill accessors differ in case: Primaryskill and Secondaryskill, but
    // TertiarySkill.
    void PrimaryWeapon(int v) { primary_ = v; }
    int SecondaryWeapon() const { return secondary_; }
    void SecondaryWeapon(int v) { secondary_ = v; }
    int LvHelmet() const { return lv_helmet_; }
    // Each piece of equipment has its own column and accessor. Code that works with a slot number
    // has to map it to one of the five itself.
    void LvHelmet(int v) { lv_helmet_ = v; }
    int LvVest() const { return lv_vest_; }
    void LvVest(int v) { lv_vest_ = v; }
    int LvUniform() const { return lv_uniform_; }
    void LvUniform(int v) { lv_uniform_ = v; }
    int LvBoot() const { return lv_boot_; }
    void LvBoot(int v) { lv_boot_ = v; }
    int LvGlove() const { return lv_glove_; }
    void LvGlove(int v) { lv_glove_ = v; }
    int Tertiary() const { return tertiary_; }
    void Tertiary(int v) { tertiary_ = v; }
    int Primaryskill() const { return primaryskill_; }
    void Primaryskill(int v) { primaryskill_ = v; }
    int Secondaryskill() const { return secondaryskill_; }
    void Secondaryskill(int v) { secondaryskill_ = v; }
    int TertiarySkill() const { return tertiaryskill_; }
    void TertiarySkill(int v) { tertiaryskill_ = v; }

private:
    int player_id_ = 0;
    // Weapons and skills are held as numbers and not as links to their rows, so a change to a
    // weapon's row does not update the loadout, and the equiped field of that row is not set from
    // here.
    int primary_ = 0;
    int secondary_ = 0;
    int lv_helmet_ = 0;
    int lv_vest_ = 0;
    int lv_uniform_ = 0;
    int lv_boot_ = 0;
    int lv_glove_ = 0;
    int tertiary_ = 0;
    int primaryskill_ = 0;
    int secondaryskill_ = 0;
    int tertiaryskill_ = 0;
};

// Table "player_team": the player's team slots, one row per player.
class T_PlayerTeam : public Wexlo::PlayerRow<T_PlayerTeam> {
public:
    static constexpr std::string_view ClassName = "T_PlayerTeam";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // Nine numbered columns, counted from 1. There is no access by index, so a slot number
        // known only at run time needs a switch or a visitor that compares the column name.
        v("player_id", s.player_id_);
        v("slot1", s.slot1_);
        v("slot2", s.slot2_);
        v("slot3", s.slot3_);
        v("slot4", s.slot4_);
        v("slot5", s.slot5_);
        v("slot6", s.slot6_);
        v("slot7", s.slot7_);
        v("slot8", s.slot8_);
        v("slot9", s.slot9_);
    }

    // --- columns ---
    int player_id() const { return player_id_; }
    void player_id(int v) { player_id_ = v; }
    int slot1() const { return slot1_; }
    // Writes one slot without looking at the others. A value that is in slot1 and is then put into
    // slot4 stands in both until slot1 is set again.
    void slot1(int v) { slot1_ = v; }
    int slot2() const { return slot2_; }
    void slot2(int v) { slot2_ = v; }
    int slot3() const { return slot3_; }
    void slot3(int v) { slot3_ = v; }
    int slot4() const { return slot4_; }
    void slot4(int v) { slot4_ = v; }
    int slot5() const { return slot5_; }
    void slot5(int v) { slot5_ = v; }
    int slot6() const { return slot6_; }
    void slot6(int v) { slot6_ = v; }
    int slot7() const { return slot7_; }
    void slot7(int v) { slot7_ = v; }
    int slot8() const { return slot8_; }
    void slot8(int v) { slot8_ = v; }
    int slot9() const { return slot9_; }
    void slot9(int v) { slot9_ = v; }

private:
    int player_id_ = 0;
    // The slots start at 0, the same value that an unfilled row holds, so an empty row cannot be
    // told from one whose slots were all set to 0.
    int slot1_ = 0;
    int slot2_ = 0;
    int slot3_ = 0;
    int slot4_ = 0;
    int slot5_ = 0;
    int slot6_ = 0;
    int slot7_ = 0;
    int slot8_ = 0;
    int slot9_ = 0;
};

// Table "player_lansq": one row per mercenary (id from the id generator).
class T_PlayerLansq : public Wexlo::PlayerRow<T_PlayerLansq> {
public:
    static constexpr std::string_view ClassName = "T_PlayerLansq";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // Unlike in the weapon row, id and lansq_id are separate values: the first names this row,
        // the second is set on its own. Looking up a row by lansq_id in place of id can find the
        // wrong one or none.
        v("id", s.id_);
        v("player_id", s.player_id_);
        v("lansq_id", s.lansq_id_);
        // The order here is level, exp, star, whereas the weapon and skill rows have star, level,
        // exp. Copying the order from there would put values into the wrong places of the row
        // text.
        v("level", s.level_);
        v("exp", s.exp_);
        v("star", s.star_);
        v("locked", s.locked_);
        v("rev_id", s.rev_id_);
    }

    // --- columns ---
    int Id() const { return id_; }
    void Id(int v) { id_ = v; }
    int PlayerId() const { return player_id_; }
    void PlayerId(int v) { player_id_ = v; }
    int LansqId() const { return lansq_id_; }
    void LansqId(int v) { lansq_id_ = v; }
    int Level() const { return level_; }
    // Sets the level and leaves exp as it is, so a level-up has to take off the spent experience
    // in a call of its own.
    void Level(int v) { level_ = v; }
    int Exp() const { return exp_; }
    void Exp(int v) { exp_ = v; }
    int Star() const { return star_; }
    void Star(int v) { star_ = v; }
    int Locked() const { return locked_; }
    void Locked(int v) { locked_ = v; }
    int RevId() const { return rev_id_; }
    void RevId(int v) { rev_id_ = v; }

private:
    int id_ = 0;
    int player_id_ = 0;
    int lansq_id_ = 0;
    int level_ = 0;
    int exp_ = 0;
    int star_ = 0;
    int locked_ = 0;
    int rev_id_ = 0;
};

// Table "player_lansq_force": a mercenary's loadout.
class T_PlayerLansqForce : public Wexlo::PlayerRow<T_PlayerLansqForce> {
public:
    static constexpr std::string_view ClassName = "T_PlayerLansqForce";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The mercenary's number comes first and the player's second. Both are plain ints, so
        // swapping them would compile without a warning.
        v("player_lansq_id", s.player_lansq_id_);
        v("player_id", s.player_id_);
        // From primary to lv_glove the columns match T_PlayerForce in name and order. A mercenary
        // has no third weapon and no skill columns.
        v("primary", s.primary_);
        v("secondary", s.secondary_);
        v("lv_helmet", s.lv_helmet_);
        v("lv_vest", s.lv_vest_);
        v("lv_uniform", s.lv_uniform_);
        v("lv_boot", s.lv_boot_);
        v("lv_glove", s.lv_glove_);
    }

    // --- columns ---
    int PlayerLansqId() const { return player_lansq_id_; }
    void PlayerLansqId(int v) { player_lansq_id_ = v; }
    int PlayerId() const { return player_id_; }
    void PlayerId(int v) { player_id_ = v; }
    int PrimaryWeapon() const { return primary_; }
    // The accessors for the player, the two weapons and the five equipment levels have the same
    // names as in T_PlayerForce, so a template can treat both kinds of loadout alike as long as it
    // keeps to these.
    void PrimaryWeapon(int v) { primary_ = v; }
    int SecondaryWeapon() const { return secondary_; }
    void SecondaryWeapon(int v) { secondary_ = v; }
    int LvHelmet() const { return lv_helmet_; }
    void LvHelmet(int v) { lv_helmet_ = v; }
    int LvVest() const { return lv_vest_; }
    void LvVest(int v) { lv_vest_ = v; }
    int LvUniform() const { return lv_uniform_; }
    void LvUniform(int v) { lv_uniform_ = v; }
    int LvBoot() const { return lv_boot_; }
    void LvBoot(int v) { lv_boot_ = v; }
    int LvGlove() const { return lv_glove_; }
    void LvGlove(int v) { lv_glove_ = v; }

private:
    // Starts at 0 like the other fields, so a new loadout belongs to no particular mercenary until
    // PlayerLansqId is set.
    int player_lansq_id_ = 0;
    int player_id_ = 0;
    int primary_ = 0;
    int secondary_ = 0;
    int lv_helmet_ = 0;
    int lv_vest_ = 0;
    int lv_uniform_ = 0;
    int lv_boot_ = 0;
    int lv_glove_ = 0;
};
